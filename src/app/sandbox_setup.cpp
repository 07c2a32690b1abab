#include "app/sandbox_setup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/balance/communicator.h"
#include "platform/files/resources.h"
#include "platform/files/settings.h"
#include "platform/formats/json.h"
#include "platform/formats/nrbf.h"
#include "platform/platform.h"
#include "platform/system/device.h"
#include "shell/localization/language.h"
#include "shell/localization/localization_data.h"

namespace {

using TextRow = Localization::LocalizationData;

std::vector<TextRow> loadTextRows(const Resources& resources) {
    const auto sheets = Nrbf::Read<Localization::RawData>(resources.Load("localization").value_or(""));
    return Json::Read<std::vector<TextRow>>(sheets.JsonData.at(0));
}

std::string TextRow::*chosenTextColumn(const Platform& host) {
    using enum Localization::Language;
    static constexpr struct {
        Localization::Language Stored;
        std::string_view Code;
        std::string TextRow::*Column;
    } COLUMNS[] = {{Russian, "ru", &TextRow::Russian},
                   {German, "de", &TextRow::German},
                   {French, "fr", &TextRow::French},
                   {Spanish, "es", &TextRow::Spanish},
                   {Chinese, "zh", &TextRow::Chinese}};
    const std::optional<int> chosen = host.Settings.GetInt("locale");
    for (const auto& [stored, code, column] : COLUMNS) {
        if (chosen ? *chosen == static_cast<int>(stored) : host.Device.SystemLanguage() == code)
            return column;
    }
    return &TextRow::English;
}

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

TextLookup SandboxTexts(const Platform& host) {
    return [&host, rows = std::vector<TextRow>()](std::string_view key) mutable {
        if (rows.empty()) rows = loadTextRows(host.Resources);
        const auto row = std::ranges::find(rows, key, &TextRow::Key);
        return row == rows.end() ? std::string(key) : (*row).*chosenTextColumn(host);
    };
}

StoreCatalogue SandboxCatalogue(const Resources& resources, TextLookup text) {
    return [&resources, text = std::move(text),
            list = PriceList()](std::string_view productId) mutable -> std::optional<StoreListing> {
        if (list.empty()) list = loadPriceList(resources);
        const auto found = list.find(productId);
        if (found == list.end()) return std::nullopt;
        return StoreListing{text(found->second.Title), found->second.Price};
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
