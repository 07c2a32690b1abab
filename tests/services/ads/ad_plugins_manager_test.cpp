/*
 * Requests rewarded ads and interstitials from the ad manager over four simulated networks and
 * checks which answer comes back, and when. The request helpers pass callbacks that each append
 * one word to a shared list, and AnswersWithin lets engine time pass and then empties that list.
 * Tests steer the networks through their sources: whether one has ads, whether its server fails,
 * and how a showing ends. Nothing is loaded at the start, so a test first waits for loading,
 * unless the lack of an ad is what it is about.
 */
#include "services/ads/ad_plugins_manager.h"

#include <gmock/gmock.h>

#include "sandbox/sandbox_runner.h"
#include "sandbox/sheets/ad_sheet.h"
#include "services/ads/ad_config.h"
#include "services/outside_services.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Long enough for a first ad to load after the start. The tests expect one to be ready after this
// wait.
constexpr double LOADING = 1.1;
// The sample ad's full length and a little more, so that its end has been reported by then.
constexpr double SHOWING = SAMPLE_AD_SECONDS + 0.2;

class AdMediationTest : public EngineTest {
protected:
    AdMediationTest() {
        Canvas().Add<OutsideServices>(Box.AsServices(), AccountSettings{.IncentivizedAdKey = "key",
                                                                        .RewardedPlacements = {"high", "low"},
                                                                        .InterstitialPlacements = {"break"}});
    }

    void Request() { Ads.PlayRewardedVideo(note("watched"), note("failed"), note("skipped")); }
    void RequestInterstitial() { Ads.PlayInterstitial(note("done")); }

    // Also returns answers that came before the wait and were not collected yet. Since callers
    // match the whole list, a second or late answer fails them too.
    std::vector<std::string> AnswersWithin(double seconds) {
        Wait(seconds);
        return std::exchange(_answers, {});
    }

    void ServeOnlyFrom(AdNetwork network) {
        Box.ServeAdsOnlyFrom(network);
        // Long enough for a network that had nothing to reach its next reload and load an ad.
        Wait(AdConfig::RELOAD_DELAY + 2 * LOADING);
    }

    Sandbox& Box = SandboxRunner::Create({.Text = [](std::string_view) { return "Text"; }});
    AdPluginsManager& Ads = Canvas().AddChild().Add<AdPluginsManager>();
    // Reads addresses inside Box, so it must be declared after it. The order matches names[] in
    // the test that counts plays by index.
    AdSource* const Sources[4] = {&Box.TieredAds.Source, &Box.EngineAds.Source, &Box.CachedVideos.Source,
                                  &Box.IncentivizedAds.Source};

private:
    AdPluginsManager::Action note(const char* answer) {
        return [this, answer] { _answers.push_back(answer); };
    }

    std::vector<std::string> _answers;
};

TEST_F(AdMediationTest, StartsOnceOnlineAndIsNeverReadyOffline) {
    // The time within which a change of connection is noticed. Coming online takes this and then a
    // load.
    constexpr double NETWORK_CHECK = 0.55;
    Device& device = Host.Platform().Device;
    device.SetNetworkReachable(false);
    Wait(LOADING);
    EXPECT_FALSE(Ads.IsInitialized());

    device.SetNetworkReachable(true);
    Wait(NETWORK_CHECK + LOADING);
    EXPECT_TRUE(Ads.IsRewardedReady());

    device.SetNetworkReachable(false);
    Wait(NETWORK_CHECK);
    EXPECT_FALSE(Ads.IsRewardedReady());
}

TEST_F(AdMediationTest, UsesTheNetworksInOrderAsEachRunsDry) {
    Wait(LOADING);
    // Ads loaded already can still be played, but no new one loads, so each source runs dry.
    for (AdSource* source : Sources) source->Server.IsFailing = true;

    std::vector<std::string> served;
    const char* const names[] = {"tier ", "engine", "cached", "incentivized"};
    // The limit ends the loop if a source keeps refilling. Five showings are expected, as the
    // tiered network has one ad for each of its two placements.
    while (Ads.IsRewardedReady() && served.size() < 9) {
        Request();
        for (int i = 0; i < 4; ++i) {
            // Resetting the count makes it mean this round only. Taking the placement out as well
            // leaves it empty for the other networks, so the first round gives "tier high" and the
            // third plain "engine".
            if (std::exchange(Sources[i]->TimesPlayed, 0) > 0)
                served.push_back(names[i] + std::exchange(Box.TieredAds.LastPlacement, {}));
        }
        EXPECT_THAT(AnswersWithin(SHOWING), ElementsAre("watched"));
    }
    EXPECT_THAT(served, ElementsAre("tier high", "tier low", "engine", "cached", "incentivized"));
}

TEST_F(AdMediationTest, EveryEndOfEveryNetworkIsAnsweredOnceAndLeavesItReadyAgain) {
    using enum AdResult;
    const struct {
        AdNetwork Network;
        AdResult End;
        const char* Answer;
    } cases[] = {
        {AdNetwork::Tiered, Finished, "watched"},       {AdNetwork::Tiered, Failed, "failed"},
        {AdNetwork::Engine, Skipped, "skipped"},        {AdNetwork::Engine, Failed, "failed"},
        {AdNetwork::Cached, Failed, "failed"},          {AdNetwork::Cached, Finished, "watched"},
        {AdNetwork::Incentivized, Skipped, "skipped"},  {AdNetwork::Incentivized, Failed, "failed"},
        {AdNetwork::Incentivized, Finished, "watched"},
    };
    for (const auto& [network, end, answer] : cases) {
        SCOPED_TRACE(testing::Message() << "network " << static_cast<int>(network) << ", " << answer);
        ServeOnlyFrom(network);
        for (AdSource* source : Sources) source->ForcedResult = end;
        Request();
        // Waits beyond the cached video timeout, so that an answer given only by the timeout is
        // included and a second one after a normal end would show.
        EXPECT_THAT(AnswersWithin(AdConfig::CACHED_VIDEO_TIMEOUT + 2), ElementsAre(answer));
        EXPECT_TRUE(Ads.IsRewardedReady());
    }
}

TEST_F(AdMediationTest, AnEarlierCachedVideosTimeoutDoesNotFailTheNext) {
    ServeOnlyFrom(AdNetwork::Cached);
    Request();
    // Stops one second short of the first video's timeout, so that this moment falls while the
    // second video is showing.
    ASSERT_THAT(AnswersWithin(AdConfig::CACHED_VIDEO_TIMEOUT - 1), ElementsAre("watched"));
    Request();
    EXPECT_THAT(AnswersWithin(SHOWING), ElementsAre("watched"));
}

TEST_F(AdMediationTest, AnInterstitialCannotTakeARewardedAdsAnswer) {
    ServeOnlyFrom(AdNetwork::Incentivized);
    // Gives the engine network an ad for the interstitial, while the rewarded one comes from the
    // incentivized network.
    Box.EngineAds.Source.IsEmpty = false;
    Request();
    Wait(LOADING);
    RequestInterstitial();
    // The rewarded ad has already run for LOADING, so this waits for the rest of it. Only
    // "watched" may arrive, although the interstitial was asked for in between.
    EXPECT_THAT(AnswersWithin(SHOWING - LOADING), ElementsAre("watched"));

    Tap("SampleAd/Skip");
    EXPECT_THAT(AnswersWithin(SHOWING), ElementsAre("done"));
    EXPECT_EQ(Box.EngineAds.LastPlacement, "video");
}

TEST_F(AdMediationTest, AnInterstitialIsDoneOnlyWhereItsEndIsReported) {
    ServeOnlyFrom(AdNetwork::Tiered);
    RequestInterstitial();
    EXPECT_THAT(AnswersWithin(SHOWING), ElementsAre("done"));

    Box.EngineAds.Source.ForcedResult = AdResult::Failed;
    // A failed end, a network that reports no end for an interstitial, and no network at all: none
    // of them may say "done".
    for (const AdNetwork network : {AdNetwork::Engine, AdNetwork::Cached, AdNetwork::None}) {
        ServeOnlyFrom(network);
        RequestInterstitial();
        EXPECT_THAT(AnswersWithin(SHOWING), IsEmpty());
    }
    // Shows that the cached network's silence was not for want of a showing.
    EXPECT_EQ(Box.CachedVideos.Source.TimesPlayed, 1);
}

TEST_F(AdMediationTest, WithNothingReadyARequestWaitsOnceAndThenPlaysOrFails) {
    Request();
    // Asked before anything has loaded. The request is held until the check after
    // FAIL_CHECK_DELAY, and by then an ad is there to play.
    EXPECT_THAT(AnswersWithin(AdConfig::FAIL_CHECK_DELAY + SHOWING), ElementsAre("watched"));

    ServeOnlyFrom(AdNetwork::None);
    Request();
    EXPECT_THAT(AnswersWithin(AdConfig::FAIL_CHECK_DELAY - 0.1), IsEmpty());
    // The two waits bracket the check: nothing 0.1 seconds before it, the failure by 0.1 seconds
    // after.
    EXPECT_THAT(AnswersWithin(0.2), ElementsAre("failed"));
    EXPECT_THAT(AnswersWithin(10), IsEmpty());
}

}  // namespace
