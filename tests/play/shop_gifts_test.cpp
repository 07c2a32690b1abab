/*
 * Follows two gifts of the shop, the free crystals and the time skip, from the offer through the
 * ad to the cooldown and back. The sandbox decides which network serves ads, and a forced result
 * makes each watched ad count as finished.
 */
#include "play/shop_test.h"
#include "sandbox/sandbox.h"

using ShopGiftsTest = ShopTest;

TEST_F(ShopGiftsTest, FreeCrystalsAreTakenThenWatchedForThenAwaited) {
    Model().SetHardValue(0);
    Sandbox().ServeAdsOnlyFrom(AdNetwork::None);
    EXPECT_FALSE(Sees("FreeCrystals"));
    SendEvent("show.free.crustals.button");
    Tap("FreeCrystals");
    Tap("SubmitFree");
    Wait(0.5);
    // From 0 crystals the first gift makes 15, and the finished ad below makes 30.
    EXPECT_EQ(Model().HardValue(), 15);
    EXPECT_TRUE(Sees("SubmitAds"));
    EXPECT_FALSE(CanTap("SubmitAds") || CanTap("ShopItem_inapp_free_crystals"));

    Sandbox().ServeAdsOnlyFrom(AdNetwork::Engine);
    Sandbox().EngineAds.Source.ForcedResult = AdResult::Finished;
    // An ad has to become ready after the network is switched, hence the wait of up to 60 seconds.
    ASSERT_TRUE(WaitUntil([this] { return CanTap("SubmitAds"); }, 60));
    Tap("SubmitAds");
    ASSERT_TRUE(SeesSoon("SubmitInactive"));
    EXPECT_EQ(Model().HardValue(), 30);
    // The countdown is already running, so a little less than four hours is left.
    EXPECT_TRUE(TextOf("SubmitInactive").starts_with("3h:59m"));

    Back();
    SendEvent("show.free.crustals.button");
    Wait(3);
    EXPECT_FALSE(Sees("FreeCrystals"));

    Away(GameRules::FreeCrystalsMaxTime);
    Wait(1);
    GameView::View().RemoveAllPopups();
    EXPECT_TRUE(SeesSoon("FreeCrystals"));

    Quit();
    Restart();
    Wait(1);
    GameView::View().RemoveAllPopups();
    EXPECT_TRUE(SeesSoon("FreeCrystals"));
}

TEST_F(ShopGiftsTest, TheTimeSkipForAnAdComesBackAfterItsCooldown) {
    Sandbox().ServeAdsOnlyFrom(AdNetwork::Engine);
    Sandbox().EngineAds.Source.ForcedResult = AdResult::Finished;
    OpenShop("HardShopTab");
    Tap("ShopItem_time_rewind");
    ASSERT_TRUE(SeesSoon("SubmitInactive"));
    // Looks at both sides of the end: two seconds before it the item is still locked, and three
    // seconds later it is open.
    Wait(GameRules::TimeRewindRewardedMaxTime - 2);
    EXPECT_FALSE(CanTap("ShopItem_time_rewind"));
    Wait(3);
    EXPECT_TRUE(CanTap("ShopItem_time_rewind"));
}

TEST_F(ShopGiftsTest, TheTimeSkipSaysSoWhileNoAdIsReady) {
    Sandbox().ServeAdsOnlyFrom(AdNetwork::None);
    OpenShop("HardShopTab");
    // Without an ad the inactive button gives that as its reason and shows no countdown, as no
    // cooldown has begun.
    EXPECT_TRUE(Sees("ShopItem_time_rewind/SubmitInactive/NoAd"));
    EXPECT_FALSE(Sees("ShopItem_time_rewind/SubmitAds") || Sees("ShopItem_time_rewind/Countdown"));
    EXPECT_FALSE(CanTap("ShopItem_time_rewind"));

    Sandbox().ServeAdsOnlyFrom(AdNetwork::Engine);
    ASSERT_TRUE(WaitUntil([this] { return CanTap("ShopItem_time_rewind/SubmitAds"); }, 60));
    EXPECT_FALSE(Sees("ShopItem_time_rewind/SubmitInactive"));
}
