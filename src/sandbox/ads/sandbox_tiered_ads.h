#pragma once

#include "platform/services/ad_networks.h"
#include "sandbox/ads/ad_source.h"

// Stands in for the tiered network. It has no way to report a skip, so its ads have no skip button, and
// one that is forced to end as skipped just closes.
class SandboxTieredAds : public TieredAdNetwork {
public:
    explicit SandboxTieredAds(const Surroundings& around) : Source(around), _later(around.Later) {}

    std::unique_ptr<TieredAd> CreateRewarded(std::string_view placementId) override;
    std::unique_ptr<TieredAd> CreateInterstitial(std::string_view placementId) override;

    AdSource Source;

    // The placement of the latest ad shown.
    std::string LastPlacement;

private:
    class Ad;

    DelayedCalls& _later;
};
