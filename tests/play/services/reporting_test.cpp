/*
 * Checks what the game tells the outside world: analytics events, revenue and pending
 * notifications. The tests drive a sandboxed game by broadcasts, model changes and host events,
 * then read what the sandbox's journal and services recorded. Some go through a quit and restart,
 * since counts and notifications have to carry over or be cleared between sessions.
 */
#include <gmock/gmock.h>

#include "core/events/analytics_events.h"
#include "core/events/iap_events.h"
#include "core/numbers/big_string.h"
#include "play/game_test.h"
#include "sandbox/sandbox.h"
#include "services/notifications/notification_text.h"

namespace {

class AnalyticsTest : public GameTest {
protected:
    // The parameters of each event of that name that reached the service.
    std::vector<Value> Reports(std::string_view service, std::string_view name) {
        // Journal order is kept, so at(0) is the earliest match; with no match it throws, which
        // fails the test instead of reading past the end.
        std::vector<Value> reports;
        for (const Value& line : Sandbox().Journal.Find(service, "event")) {
            if (line["name"].AsText() == name) reports.push_back(line["parameters"]);
        }
        return reports;
    }

    // Broadcasts a successful purchase of the first in-app bonus, so the shop's list must be
    // filled by then. Only type and receipt vary.
    void Report(ProductType type, const std::string& receipt) {
        const StoreProduct product{.StoreSpecificId = Model().ShopInAppBonuses[0].StoreId,
                                   .Type = type,
                                   .LocalizedPrice = 1.99,
                                   .IsoCurrencyCode = "USD",
                                   .Receipt = receipt};
        Broadcast(IAPEvents::IAP_SUCCESS, product, false, false);
    }
};

TEST_F(AnalyticsTest, StartsOnceWhenTheDeviceComesOnline) {
    Options.Host.Offline = true;
    Start();
    EXPECT_TRUE(Sandbox().Journal.Find(SandboxAttribution::ROLE, "start").empty());
    Network(true);
    Wait(1);
    EXPECT_EQ(Sandbox().Journal.Find(SandboxAttribution::ROLE, "start").size(), 1U);
}

TEST_F(AnalyticsTest, ReportsTheLevelThatWasLeftInEachServicesOwnForm) {
    Start();
    // One point past the threshold of level 2. Two services are told the level left, 1, one as
    // text and the other as an integer, while gameplay analytics is told the level reached, 2.
    Model().SetPlayerXP(Model().GetLevelXP(2) + 1);
    Frame();
    EXPECT_EQ(Reports(SandboxSessionAnalytics::ROLE, "LevelUp").at(0)["CurrentLevel"].AsText(), "1");
    EXPECT_EQ(Reports(SandboxAppMetrics::ROLE, "LevelUp").at(0)["CurrentLevel"].AsInteger(), 1);
    EXPECT_EQ(Reports(SandboxAppEvents::ROLE, "LevelUp").size(), 1U);
    EXPECT_EQ(Sandbox().Journal.Find(SandboxGameplayAnalytics::ROLE, "level_up").at(0)["level"].AsInteger(),
              2);
}

TEST_F(AnalyticsTest, TellsTheNextSessionHowManyAdReportsThereWere) {
    Start();
    // One ad broken off and one completed: both count, giving 2 after the restart.
    for (const bool completed : {false, true}) Broadcast(AnalyticsEvents::AD, "Rew", completed, "Mouse");
    Quit();
    Restart();
    EXPECT_EQ(
        Reports(SandboxAppMetrics::ROLE, "SessionStarted").at(0)["PreviousSessionAdsWatched"].AsInteger(), 2);
    EXPECT_EQ(Model().AdsWatched, 0);
}

TEST_F(AnalyticsTest, ReportsRevenueWithItsReceiptOnlyWhenThatIsSound) {
    Start();
    // The payload is itself JSON held in a string, hence the escaped quotes.
    Report(ProductType::Consumable, R"({"Payload": "{\"Json\": \"order\", \"Signature\": \"signed\"}"})");
    EXPECT_EQ(Sandbox().AppMetrics.LastReceipt.value().Signature, "signed");

    // Cut-off JSON, an array for an object, a payload that is no text, and one without its fields.
    // Each must also clear the receipt left by the purchase before.
    for (const char* malformed : {"{", "[]", R"({"Payload": 7})", R"({"Payload": "{}"})"}) {
        Report(ProductType::Consumable, malformed);
        EXPECT_FALSE(Sandbox().AppMetrics.LastReceipt) << malformed;
    }
    Report(ProductType::Subscription, "");
    // One sound receipt and four malformed ones make five; the subscription adds none.
    EXPECT_EQ(Sandbox().Journal.Find(SandboxAppMetrics::ROLE, "revenue").size(), 5U);
}

using NotificationsTest = GameTest;

TEST_F(NotificationsTest, ArePendingOnceAndOnlyWhileTheGameIsAway) {
    Start();
    Model().IsFreeCrystalsFirstActivated = true;
    Model().FreeCrystalsCurrentTime = 400.5F;
    Engine().Handle({HostEvent::Kind::Pause});
    // Pause and quit arrive in turn; were each to add its own set, there would be more than the
    // twelve expected.
    Engine().Handle({HostEvent::Kind::Quit});

    const auto pending = Sandbox().Notifications.Pending();
    ASSERT_EQ(pending.size(), 12U);
    EXPECT_EQ(pending.front().DelaySeconds, 24 * 3600);
    EXPECT_EQ(pending.back().DelaySeconds, 13999);
    EXPECT_EQ(pending.back().Title, "Your free crystals are ready!");

    Restart();
    EXPECT_TRUE(Sandbox().Notifications.Pending().empty());
    Away(10);
    EXPECT_TRUE(Sandbox().Notifications.Pending().empty());
}

TEST_F(NotificationsTest, AQuitBeforeTheTablesAreLoadedSchedulesNothing) {
    Launch();
    Engine().Handle({HostEvent::Kind::Quit});
    EXPECT_TRUE(Sandbox().Notifications.Pending().empty());
}

TEST_F(NotificationsTest, TextsAreFilledAndCountTheBonusOnlyWhileItLasts) {
    Start();
    for (int number = 1; number <= 36; ++number) {
        if (number == 32) continue;
        // A '<' left in the text would be a placeholder that was not filled.
        EXPECT_EQ(NotificationText(Model(), number, TimeSpan::FromHours(1)).find('<'), std::string::npos)
            << number;
    }

    SlotModel& slot = Model().Slots[0];
    slot.Active = slot.IsAutomated = true;
    // The bonus lasts 1800 seconds, half of the hour asked about, so the text must show 30 plain
    // minutes plus 30 boosted ones.
    Model().LongTermBonusDuration = 1800;
    Model().LongTermBonusMultiplier = 2;
    const Big::BigDouble plainHalf = slot.PredictCoinsProduction(TimeSpan::FromMinutes(30), false, true);
    const Big::BigDouble boostedHalf = slot.PredictCoinsProduction(TimeSpan::FromMinutes(30), true, true);
    // Were both halves equal, the sum could not show whether the bonus was counted.
    ASSERT_TRUE(boostedHalf > plainHalf);
    EXPECT_THAT(NotificationText(Model(), 2, TimeSpan::FromHours(1)),
                testing::HasSubstr(Big::BigString::ToString(plainHalf + boostedHalf)));
}

}  // namespace
