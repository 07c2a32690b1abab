#include "sandbox/ads/sandbox_cached_videos.h"

#include <utility>

void SandboxCachedVideos::SetDidCompleteRewardedVideo(std::function<void()> completed) {
    _completed = std::move(completed);
}

// Nobody is asked to cache interstitials: the network fetches them by itself once it is in use.
void SandboxCachedVideos::CacheRewardedVideo() {
    _video.Fill();
    _interstitial.Fill();
}

void SandboxCachedVideos::ShowRewardedVideo() {
    _video.Play(false, [this](AdResult result) {
        if (result == AdResult::Finished && _completed) _completed();
    });
}

void SandboxCachedVideos::ShowInterstitial() {
    _interstitial.Play(false, [this](AdResult) { _interstitial.Fill(); });
}
