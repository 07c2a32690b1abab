/*
 * Plays rewarded and interstitial ads and pays for the ones watched. A rewarded request goes from
 * its event through `rewardOn` to `playRewardedAd`, which sets a shared flag, mutes the sound and
 * shows a hold-on message. The outcomes watched, failed and skipped all pass through
 * `endRewardedAd`, which undoes those three things. An interstitial pays nothing and leads to the
 * subscription offer instead.
 */
#include "core/controller/game_controller.h"
#include "core/events/analytics_events.h"
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/model/game_model.h"
#include "core/utility.h"
#include "services/ads/ad_plugins_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"

using AnalyticsEvents::INTERSTITIAL;
using AnalyticsEvents::REWARDED_VIDEO;

void GameController::listenForAds() {
    Listen(GameEvents::SHOW_INTERSTITIAL, &GameController::playInterstitialAd);
    Listen(GameEvents::REWARD_TIME_REWIND, &GameController::onRewardTimeRewind);
    rewardOn(PopupEvents::REWARD_BOOST_FRIENDS_BONUS, "Friends income bonus",
             &GameController::onBoostFriendsBonus);
}

// The listener keeps the bare `placement` pointer, so the text must outlive it; a string literal
// does.
void GameController::rewardOn(Event<> request, const char* placement, RewardStep reward) {
    Listen(request, [this, placement, reward] { playRewardedAd(reward, placement); });
}

void GameController::playRewardedAd(RewardStep reward, const char* placement) {
    // One at a time: a second request would be a second reward for one wish.
    if (Model().IsVideoAdsPlaying) return;
    // Checked before the flag is set, so that returning here leaves nothing to undo.
    if (!Utility::IsNetworkReachable()) return View().ShowNoConnectionMessage();

    // Stays set until one of the three callbacks runs `endRewardedAd`; until then further requests
    // are dropped.
    Model().IsVideoAdsPlaying = true;
    View().ShowHoldOnMessage();
    AudioManager::Instance().SetMuted(true);
    // The flag in this event is false for an ad asked for and true for one watched to the end.
    Broadcast(AnalyticsEvents::AD, REWARDED_VIDEO, false, placement);

    const auto onWatched = [this, reward, placement] {
        // Ends the ad state before the reward runs, so the hold-on message is gone by the time the
        // reward shows a popup of its own.
        endRewardedAd();
        Broadcast(AnalyticsEvents::AD, REWARDED_VIDEO, true, placement);
        (this->*reward)();
    };
    AdPluginsManager::Instance().PlayRewardedVideo(onWatched, RewardedAdFailed, RewardedAdSkipped);
}

void GameController::RewardedAdFailed() {
    endRewardedAd();
    View().ShowSWWMessage();
}

// A popup that waited under the ad brings the main screen back itself when it closes.
void GameController::RewardedAdSkipped() {
    endRewardedAd();
    if (!Model().IsPopupDisplayed) View().ShowUI();
}

void GameController::endRewardedAd() {
    AudioManager::Instance().SetMuted(false);
    Model().IsVideoAdsPlaying = false;
    View().HideHoldOnMessage();
}

void GameController::playInterstitialAd(const std::string& placement) {
    if (!Utility::IsNetworkReachable() || !Model().IsInterstitialsEnabled()) return;
    Broadcast(AnalyticsEvents::AD, INTERSTITIAL, false, placement);
    // Captures a copy of `placement`, because the parameter is a reference that may be gone when
    // the ad ends.
    AdPluginsManager::Instance().PlayInterstitial([placement] {
        Broadcast(AnalyticsEvents::AD, INTERSTITIAL, true, placement);
        Broadcast(PopupEvents::SHOW_SUBSCRIPTION_OFFER);
    });
}

// The tutorial must not hang on an ad network.
void GameController::onRewardTimeRewind() {
    const bool canPlay = AdPluginsManager::Instance().IsRewardedReady() && Utility::IsNetworkReachable();
    // At this one tutorial step the reward is given without an ad; at other times `playRewardedAd`
    // deals with a missing connection.
    if (!canPlay && Model().CurrentTutorialStep == TutorialSteps::TimeSkip)
        return onRewindTimeRewardedVideoSuccess();
    playRewardedAd(&GameController::onRewindTimeRewardedVideoSuccess, "Time rewind");
}

void GameController::onRewindTimeRewardedVideoSuccess() {
    Model().IsTimeRewindRewardedActive = false;
    Model().TimeRewindRewardedCurrentTime = 0;
    Broadcast(GameEvents::REWIND_TIME, TimeSpan::FromHours(GameRules::TimeRewindRewardedHours));
}

void GameController::onBoostFriendsBonus() {
    Model().IsFriendsBoostModifier = true;
    View().ShowInviteFriendsPopup();
}
