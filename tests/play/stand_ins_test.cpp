/*
 * Plays the game against the sandbox's own ads, store and social network and checks which answers
 * get back to the caller. Ad callbacks, store events and picked friends all end up as strings in
 * one list, Heard. Comparing the whole list catches an answer that is missing, doubled or out of
 * order.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "play/game_test.h"
#include "sandbox/sandbox.h"
#include "services/ads/ad_plugins_manager.h"
#include "services/outside_services.h"
#include "shell/localization/localization_manager.h"

namespace {

using testing::ElementsAre;

// Notes whether the game gets to see a touch or the back key.
struct InputWitness : Component {
    // The flag is only ever raised, so input seen in a single frame is still known when the test
    // looks later.
    void OnUpdate(float) override { HasSeenInput |= Input::Get().FirstTouch() || Input::Get().BackPressed(); }

    bool HasSeenInput = false;
};

class StandInsTest : public GameTest, public StoreListener {
protected:
    void OnInitialized() override {}
    void OnInitializeFailed(StoreInitializationFailure) override { Heard.push_back("no store"); }
    void OnPurchaseCompleted(const StoreProduct& product) override { Heard.push_back(product.Id); }
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailure reason) override {
        // A refusal is noted by the name of its reason, such as "UserCancelled" for a purchase
        // sheet closed with the back key.
        Heard.emplace_back(NameOf(reason));
    }

    void RequestAd() {
        // The inner lambda copies the answer, because note has long returned when the ad calls
        // back.
        const auto note = [this](const char* answer) { return [=, this] { Heard.push_back(answer); }; };
        AdPluginsManager::Instance().PlayRewardedVideo(note("watched"), note("failed"), note("skipped"));
    }

    void ExpectTextsToFit(std::string_view sheet) {
        ASSERT_TRUE(SeesSoon(sheet));
        Wait(0.5);
        for (const ScreenObject& object : Ui()) {
            if (!object.Text) continue;
            EXPECT_FALSE(object.Overflows) << *object.Text;
        }
    }

    std::vector<std::string> Heard;
};

TEST_F(StandInsTest, ASampleAdKeepsInputFromTheGameUntilItHasRunOut) {
    Start();
    Wait(2);
    RequestAd();
    ASSERT_TRUE(SeesSoon("SampleAd"));
    EXPECT_EQ(TextOf("SampleAd/Countdown"), "3");
    EXPECT_FALSE(Sees("SampleAd/Skip"));

    // Added after the ad is up, so it can witness only input given while the ad covers the game.
    const auto& witness = Engine().Tree().Canvas().AddChild().Add<InputWitness>();
    Back();
    Tap(Vec2{20, 20});
    EXPECT_FALSE(witness.HasSeenInput);
    EXPECT_TRUE(Heard.empty());

    EXPECT_TRUE(IsGoneSoon("SampleAd"));
    EXPECT_THAT(Heard, ElementsAre("watched"));
}

TEST_F(StandInsTest, ADevelopmentBuildPaysAtOnceAndStartsNoAdNetwork) {
    // Host options are set before Start, which brings the game up with them.
    Options.Host.Development = true;
    Start();
    Wait(2);
    RequestAd();
    AdPluginsManager::Instance().PlayInterstitial([this] { Heard.push_back("done"); });
    // No frame passes after the two requests, so the reward must have come from inside its call.
    // The interstitial has not called back by now, or "done" would be listed too.
    EXPECT_THAT(Heard, ElementsAre("watched"));
    EXPECT_FALSE(Sandbox().EngineAds.IsReady());
}

TEST_F(StandInsTest, EverySheetIsAnsweredByTouchAndFitsInEveryLanguage) {
    using enum Localization::Language;
    Options.Host.Size = {1296, 600};
    Start();
    const Services& services = OutsideServices::Get();
    services.Social.Initialize([] {});
    services.Store.Initialize({{{"crystal_pack_1"}}}, *this);
    Sandbox().ServeAdsOnlyFrom(AdNetwork::Engine);

    for (const auto language : {English, Russian, German, French, Spanish, Chinese}) {
        Localization::LocalizationManager::Instance().SetCurrentLocalization(language);
        Wait(2);
        // Each language starts with an empty list, so the comparison at the end covers its own
        // round alone.
        Heard.clear();

        RequestAd();
        ExpectTextsToFit("SampleAd");
        Tap("SampleAd/Skip");

        services.Store.InitiatePurchase("crystal_pack_1");
        ExpectTextsToFit("TestPurchase");
        EXPECT_EQ(TextOf("TestPurchase/Price"),
                  Sandbox().Store.FindProduct("crystal_pack_1")->LocalizedPriceText);
        Back();

        services.Social.LogInWithReadPermissions({}, [](const auto&) {});
        ExpectTextsToFit("TestSignIn");
        Tap("TestSignIn/Confirm");
        Wait(1);

        services.Social.RequestFriends(
            "Discover cute animals and manage your Zummerby!", [this](const auto& result) {
                Heard.insert(Heard.end(), result.Recipients.begin(), result.Recipients.end());
            });
        ASSERT_TRUE(SeesSoon("FriendPicker"));
        // With nobody picked there is nothing to confirm.
        EXPECT_FALSE(CanTap("FriendPicker/Confirm"));
        // Friend3 is tapped twice, and the second tap takes the pick back. That leaves friend-2
        // and friend-5.
        for (const char* name : {"Friend2", "Friend3", "Friend5", "Friend3"}) Tap(name);
        ExpectTextsToFit("FriendPicker");
        Tap("FriendPicker/Confirm");
        Wait(1);

        EXPECT_THAT(Heard, ElementsAre("skipped", "UserCancelled", "friend-2", "friend-5"));
    }
}

}  // namespace
