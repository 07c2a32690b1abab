#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/ads/ad_request.h"

class TieredPlacement;

// The game's one front to the four ad networks. It starts them once the device is online, and plays each ad
// through the first that has one: the tiered network, the engine's, the cached and the incentivized one.
// It survives scenes and keeps callbacks for seconds, so they must check that what they captured is there.
class AdPluginsManager : public Singleton<AdPluginsManager> {
public:
    using Action = AdRequest::Action;

    bool IsInitialized() const { return _isInitialized; }
    bool IsRewardedReady() const;

    // Ends in exactly one of the three. A development build shows no ad and says "watched" at once.
    void PlayRewardedVideo(Action watched, Action failed, Action skipped);

    // `done` runs only if an ad was shown and its network reports the end.
    void PlayInterstitial(Action done);

protected:
    void OnUpdate(float deltaTime) override;

private:
    void startTieredNetwork();
    void startCachedNetwork();
    void startIncentivizedNetwork();

    TieredPlacement* loadedTier() const;
    void playRewarded(const AdRequest& request);
    Routine retryRewarded(AdRequest request);

    void showCachedVideo(const AdRequest& request);
    Routine giveUpOnCachedVideo();
    void endCachedVideo(AdResult result);
    void onIncentivizedEvent(std::string_view text);

    bool _isInitialized = false;
    std::vector<TieredPlacement*> _tiers;
    TieredPlacement* _interstitial = nullptr;

    // These two networks show one ad at a time, and do not say which request they answer.
    AdRequest _cachedRequest;
    AdRequest _incentivizedRequest;
    int _cachedVideosEnded = 0;
};
