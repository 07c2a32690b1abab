/*
 * Builds a table that brings up the sign-in, friend, ad and purchase sheets through the outside
 * services, one row for each sheet and language. A row sets its language first and then runs its
 * opener on the game it is handed, so nothing opens while the table is being built.
 */
#include <fmt/core.h>

#include "platform/services/social_network.h"
#include "platform/services/store_service.h"
#include "play/screens/screen_table.h"
#include "playtest/driver.h"
#include "services/ads/ad_plugins_manager.h"
#include "services/outside_services.h"
#include "shell/localization/localization_manager.h"

namespace {

// Takes any arguments, so one value serves callbacks of different signatures.
constexpr auto IGNORE = [](const auto&...) {};

// A sheet takes its words when it opens, so it is opened once in each language.
void addSheet(ScreenTable& table, const char* name, void (*open)(Driver&)) {
    for (const auto& [code, language] : SCREEN_LANGUAGES) {
        table.push_back({fmt::format("{}.{}", name, code), [open, language = language](Driver& game) {
                             Localization::LocalizationManager::Instance().SetCurrentLocalization(language);
                             open(game);
                         }});
    }
}

void askToSignIn(Driver& /*game*/) {
    OutsideServices::Get().Social.LogInWithReadPermissions({}, IGNORE);
}

void askForFriends(Driver& game) {
    askToSignIn(game);
    game.Wait(1);
    // With no sign-in sheet up the tap is left out, and the friends are asked for either way.
    if (game.Find("TestSignIn")) game.Tap("TestSignIn/Confirm");
    game.Wait(1);
    OutsideServices::Get().Social.RequestFriends("Come and play!", IGNORE);
}

}  // namespace

ScreenTable StandInScreens(Driver& /*game*/) {
    ScreenTable table;
    addSheet(table, "TestSignIn", askToSignIn);
    addSheet(table, "FriendPicker", askForFriends);
    addSheet(table, "SampleAd", [](Driver& game) {
        game.Wait(2);
        AdPluginsManager::Instance().PlayRewardedVideo(IGNORE, IGNORE, IGNORE);
    });
    addSheet(table, "TestPurchase",
             [](Driver&) { OutsideServices::Get().Store.InitiatePurchase("crystal_pack_1"); });
    return table;
}
