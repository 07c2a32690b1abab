/*
 * Supplies the sandbox with two things from the game: a lookup from product id to store listing,
 * and account settings without gaps. The lookup reads the game's model at the moment it is called,
 * so the catalogue can be handed over before any game exists. The settings are taken by value,
 * filled in and returned.
 */
#include "app/sandbox_setup.h"

#include <cmath>
#include <optional>
#include <utility>

#include "core/game.h"
#include "core/model/game_model.h"
#include "shell/localization/localization_manager.h"

namespace {

// Removes the error of a `float` price: 4.99f is slightly below 4.99, times 100 it rounds to 499,
// and 499 / 100 gives the nearest `double` to 4.99.
double inWholeCents(float price) {
    return std::round(price * 100.0) / 100;
}

// A pack's row wins over an offer's of the same product.
std::optional<StoreListing> listingOf(std::string_view productId) {
    // The catalogue is made before the game scene is built, so a query may come while there is no
    // game or model; it then finds no listing.
    if (!Game::Exists() || !Game::Instance().Model) return std::nullopt;
    const GameModel& model = GameModel::Model();
    for (const auto& pack : model.ShopInAppBonuses) {
        if (pack.StoreId == productId)
            return StoreListing{Localize(pack.Description), inWholeCents(pack.Price)};
    }
    for (const auto& offer : model.HotOffers) {
        if (offer.StoreId == productId) return StoreListing{Localize(offer.Title), inWholeCents(offer.Cost)};
    }
    return std::nullopt;
}

// `type_identity_t` keeps `label` out of the deduction, so literals and braced lists convert to
// the type of the field.
template <class Setting>
void fillIfEmpty(Setting& setting, std::type_identity_t<Setting> label) {
    if (setting.empty()) setting = std::move(label);
}

}  // namespace

StoreCatalogue SandboxCatalogue() {
    return listingOf;
}

AccountSettings WithSandboxAccounts(AccountSettings accounts) {
    fillIfEmpty(accounts.IncentivizedAdKey, "sandbox");
    fillIfEmpty(accounts.RewardedPlacements, {"rewarded-tier-0", "rewarded-tier-1"});
    fillIfEmpty(accounts.InterstitialPlacements, {"interstitial"});
    fillIfEmpty(accounts.CloudSavesFolder, "saves/");

    AttributionTokens& tokens = accounts.AttributionEvents;
    fillIfEmpty(tokens.LevelUp, "level1");
    fillIfEmpty(tokens.Prestige, "reset1");
    fillIfEmpty(tokens.RewardedAdRequested, "rewreq");
    fillIfEmpty(tokens.RewardedAdCompleted, "rewend");
    fillIfEmpty(tokens.InterstitialRequested, "intreq");
    fillIfEmpty(tokens.InterstitialCompleted, "intend");
    fillIfEmpty(tokens.CrystalPackRevenue, "packs1");
    fillIfEmpty(tokens.HotOfferRevenue, "offer1");
    fillIfEmpty(tokens.SubscriptionTrial, "trial1");
    fillIfEmpty(tokens.SocialSignIn, "signin");
    return accounts;
}
