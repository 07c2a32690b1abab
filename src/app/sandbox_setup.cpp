#include "app/sandbox_setup.h"

#include <cmath>
#include <map>
#include <utility>

#include "core/balance/communicator.h"
#include "shell/localization/localization_manager.h"

namespace {

// With text keys for titles.
using PriceList = std::map<std::string, StoreListing, std::less<>>;

PriceList loadPriceList(const Resources& resources) {
    const auto inWholeCents = [](float price) { return std::round(price * 100.0) / 100; };
    const BalanceTables tables = Communicator::GetInfo(resources);
    PriceList list;
    for (const auto& offer : tables.HotOffers) list[offer.StoreId] = {offer.Title, inWholeCents(offer.Cost)};
    for (const auto& pack : tables.ShopInAppBonuses)
        list[pack.StoreId] = {pack.Description, inWholeCents(pack.Price)};
    return list;
}

template <class Setting>
void fillIfEmpty(Setting& setting, std::type_identity_t<Setting> label) {
    if (setting.empty()) setting = std::move(label);
}

}  // namespace

StoreCatalogue SandboxCatalogue(const Resources& resources) {
    return
        [&resources, list = PriceList()](std::string_view productId) mutable -> std::optional<StoreListing> {
            if (list.empty()) list = loadPriceList(resources);
            const auto found = list.find(productId);
            if (found == list.end()) return std::nullopt;
            return StoreListing{Localize(found->second.Title), found->second.Price};
        };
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
