#pragma once

#include "platform/services/ad_networks.h"
#include "sandbox/ads/ad_source.h"

// Stands in for the engine's ad service, whose ads can be skipped.
class SandboxEngineAds : public EngineAdService {
public:
    explicit SandboxEngineAds(const Surroundings& around) : Source(around) {}

    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsReady() const override { return _stock.IsReady(); }
    void Show(std::string_view placement, std::function<void(AdResult)> ended) override;

    AdSource Source;

    // The placement of the latest ad shown.
    std::string LastPlacement;

private:
    AdStock _stock{Source};
};
