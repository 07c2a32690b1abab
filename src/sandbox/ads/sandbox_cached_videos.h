#pragma once

#include "platform/services/ad_networks.h"
#include "sandbox/ads/ad_source.h"

// Stands in for the cached video network. Its ads have no skip button, and it says nothing at all of one
// that is forced to end as skipped or failed.
class SandboxCachedVideos : public CachedVideoNetwork {
public:
    explicit SandboxCachedVideos(const Surroundings& around) : Source(around) {}

    void SetDidCompleteRewardedVideo(std::function<void()> completed) override;
    void CacheRewardedVideo() override;
    bool HasRewardedVideo() const override { return _video.IsReady(); }
    void ShowRewardedVideo() override;
    bool HasInterstitial() const override { return _interstitial.IsReady(); }
    void ShowInterstitial() override;

    AdSource Source;

private:
    AdStock _video{Source};
    AdStock _interstitial{Source};
    std::function<void()> _completed;
};
