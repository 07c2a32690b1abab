/*
 * Shows ads through whichever of several networks has one ready, trying them in a fixed order. The
 * networks are started once, on the first update with a connection. The tiered and engine ads take
 * the request along, whereas the cached and incentivized networks report through callbacks
 * installed at the start, so their current request waits in a member until an event answers it. A
 * rewarded request that finds nothing ready is tried once more after a short wait. Development
 * builds start no network and answer rewarded requests as finished.
 */
#include "services/ads/ad_plugins_manager.h"

#include <utility>

#include "core/utility.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "platform/system/device.h"
#include "services/ads/ad_config.h"
#include "services/ads/tiered_placement.h"
#include "services/outside_services.h"

namespace {

bool skipsRealAds() {
    return Engine::Get().Host().Device.IsDevelopmentBuild();
}

void showEngineAd(std::string_view placement, const AdRequest& request) {
    OutsideServices::Get().EngineAds.Show(placement, [request](AdResult result) { request.Answer(result); });
}

}  // namespace

bool AdPluginsManager::IsRewardedReady() const {
    // This comes first, so that even a development build has no rewarded ad while offline.
    if (!Utility::IsNetworkReachable()) return false;
    const Services& services = OutsideServices::Get();
    return skipsRealAds() || loadedTier() || services.EngineAds.IsReady() ||
           services.CachedVideos.HasRewardedVideo() || services.IncentivizedAds.IsReady();
}

void AdPluginsManager::PlayRewardedVideo(Action watched, Action failed, Action skipped) {
    playRewarded(AdRequest({std::move(watched), std::move(failed), std::move(skipped)}));
}

void AdPluginsManager::PlayInterstitial(Action done) {
    if (skipsRealAds()) return;
    const Services& services = OutsideServices::Get();
    // Closing an interstitial early lets the game go on just as watching it does.
    const AdRequest request({.Watched = done, .Skipped = done});
    if (_interstitial && _interstitial->IsLoaded()) return _interstitial->Show(request);
    if (services.EngineAds.IsReady()) return showEngineAd(AdConfig::INTERSTITIAL_PLACEMENT, request);
    if (services.CachedVideos.HasInterstitial()) services.CachedVideos.ShowInterstitial();
}

void AdPluginsManager::OnUpdate(float /*deltaTime*/) {
    // Until there is a connection this is tried again at each update, and afterwards the flag ends
    // it at once.
    if (_isInitialized || !Utility::IsNetworkReachable()) return;
    _isInitialized = true;
    if (skipsRealAds()) return;
    OutsideServices::Get().EngineAds.Initialize(OutsideServices::Accounts().AdGameId, false);
    startTieredNetwork();
    startIncentivizedNetwork();
    startCachedNetwork();
}

void AdPluginsManager::startTieredNetwork() {
    using enum TieredPlacement::Kind;
    const AccountSettings& accounts = OutsideServices::Accounts();
    for (const std::string& id : accounts.RewardedPlacements)
        _tiers.push_back(&Object().Add<TieredPlacement>(Rewarded, id));
    // Only the first interstitial id is used, while every rewarded id gets a placement of its own.
    if (!accounts.InterstitialPlacements.empty())
        _interstitial = &Object().Add<TieredPlacement>(Interstitial, accounts.InterstitialPlacements.front());
}

void AdPluginsManager::startCachedNetwork() {
    CachedVideoNetwork& network = OutsideServices::Get().CachedVideos;
    // The network keeps this callback and may call it when the manager is gone, which the handle
    // reveals.
    network.SetDidCompleteRewardedVideo([self = Handle(this)] {
        if (self) self->endCachedVideo(AdResult::Finished);
    });
    network.CacheRewardedVideo();
}

void AdPluginsManager::startIncentivizedNetwork() {
    IncentivizedAdNetwork& network = OutsideServices::Get().IncentivizedAds;
    network.SetSdkKey(OutsideServices::Accounts().IncentivizedAdKey);
    network.Initialize();
    network.LoadRewardedInterstitial();
    network.SetListener([self = Handle(this)](std::string_view text) {
        if (self) self->onIncentivizedEvent(text);
    });
}

// The tiers stand in the order of the account settings, so an earlier id wins when several are
// loaded.
TieredPlacement* AdPluginsManager::loadedTier() const {
    for (TieredPlacement* tier : _tiers) {
        if (tier->IsLoaded()) return tier;
    }
    return nullptr;
}

void AdPluginsManager::playRewarded(const AdRequest& request) {
    const Services& services = OutsideServices::Get();
    if (skipsRealAds()) return request.Answer(AdResult::Finished);
    if (TieredPlacement* tier = loadedTier()) return tier->Show(request);
    if (services.EngineAds.IsReady()) return showEngineAd(AdConfig::REWARDED_PLACEMENT, request);
    if (services.CachedVideos.HasRewardedVideo()) return showCachedVideo(request);
    if (services.IncentivizedAds.IsReady()) {
        // The request is stored before the ad is shown, because the events arrive as plain text
        // that does not say which request they belong to.
        _incentivizedRequest = request;
        return services.IncentivizedAds.ShowRewardedInterstitial();
    }
    StartRoutine(retryRewarded(request));
}

// The request is taken by value, since a reference would not outlive the caller across the wait.
Routine AdPluginsManager::retryRewarded(AdRequest request) {
    co_await Seconds(AdConfig::FAIL_CHECK_DELAY);
    // Asking first keeps the wait from repeating: when this holds, playRewarded finds a network at
    // once, and otherwise the request fails here.
    if (IsRewardedReady()) {
        playRewarded(request);
    } else {
        request.Answer(AdResult::Failed);
    }
}

void AdPluginsManager::showCachedVideo(const AdRequest& request) {
    _cachedRequest = request;
    StartRoutine(giveUpOnCachedVideo());
    OutsideServices::Get().CachedVideos.ShowRewardedVideo();
}

// Without an answer the game would stay muted behind its overlay for good.
Routine AdPluginsManager::giveUpOnCachedVideo() {
    // The count tells whether this video has ended. If it was 4 at the start and is still 4 after
    // the timeout, the video is given up. If it is 5, an answer came and a later request must be
    // left alone.
    const int endedBefore = _cachedVideosEnded;
    co_await Seconds(AdConfig::CACHED_VIDEO_TIMEOUT);
    if (_cachedVideosEnded == endedBefore) endCachedVideo(AdResult::Failed);
}

void AdPluginsManager::endCachedVideo(AdResult result) {
    // The count rises before the answer, because the answer may lead to another video, whose
    // timeout has to start from the new count.
    ++_cachedVideosEnded;
    OutsideServices::Get().CachedVideos.CacheRewardedVideo();
    _cachedRequest.Answer(result);
}

// The ad is also reported as hidden after an early close or a refused reward. By then its request has had
// its answer, so that is not paid as watched.
void AdPluginsManager::onIncentivizedEvent(std::string_view text) {
    using Network = IncentivizedAdNetwork;
    // An event is recognised by its name anywhere in the text, so the order of the tests below
    // decides if a text contains more than one.
    const auto says = [text](std::string_view event) { return text.find(event) != std::string_view::npos; };
    if (says(Network::HIDDEN_REWARDED)) {
        // The next ad is requested before the answer, so loading is already under way if the game
        // asks again.
        OutsideServices::Get().IncentivizedAds.LoadRewardedInterstitial();
        _incentivizedRequest.Answer(AdResult::Finished);
    } else if (says(Network::USER_CLOSED_EARLY)) {
        _incentivizedRequest.Answer(AdResult::Skipped);
    } else if (says(Network::REWARD_REJECTED) || says(Network::REWARD_TIMEOUT)) {
        _incentivizedRequest.Answer(AdResult::Failed);
    }
}
