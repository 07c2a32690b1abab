/*
 * Reports one purchase in a fixed order: the custom event, attribution, gameplay analytics, and
 * then the app events and app metrics, which a test device does not reach. The receipt is read
 * last and goes to the app metrics alone.
 */
#include "services/analytics/revenue_report.h"

#include <algorithm>

#include "core/model/game_model.h"
#include "platform/formats/json.h"
#include "platform/services/store_product.h"
#include "platform/system/log.h"
#include "services/analytics/custom_event.h"
#include "services/analytics/test_devices.h"
#include "services/outside_services.h"

namespace {

// The receipt comes from outside, and a bad one is no reason to lose the report, let alone the purchase.
std::optional<AppMetrics::Receipt> ReceiptOf(const StoreProduct& product) {
    if (product.Receipt.empty()) return std::nullopt;
    try {
        // The receipt is JSON whose Payload is a string holding JSON again, hence the two parses.
        // The inner object gives the signed text and its signature.
        const Value payload = Json::Parse(Json::Parse(product.Receipt)["Payload"].AsText());
        return AppMetrics::Receipt{payload["Json"].AsText(), payload["Signature"].AsText()};
    } catch (const FormatError&) {
        Log::Warning("Zummerby: a purchase's receipt cannot be read; its revenue is reported without it");
        return std::nullopt;
    }
}

// Attribution has one revenue token for crystal packs and another for hot offers, so the product's
// store id is looked up in both lists. A product in neither is not tracked here; one in both is
// tracked under each token.
void AttributeRevenue(const GameModel& model, const StoreProduct& product) {
    const auto isProduct = [&product](const auto& row) { return row.StoreId == product.StoreSpecificId; };
    const auto track = [&product](const std::string& token) {
        OutsideServices::Get().Attribution.TrackRevenue(token, product.LocalizedPrice,
                                                        product.IsoCurrencyCode);
    };
    const AttributionTokens& tokens = OutsideServices::Accounts().AttributionEvents;
    if (std::ranges::any_of(model.ShopInAppBonuses, isProduct)) track(tokens.CrystalPackRevenue);
    if (std::ranges::any_of(model.HotOffers, isProduct)) track(tokens.HotOfferRevenue);
}

}  // namespace

void ReportRevenue(const GameModel& model, const StoreProduct& product) {
    if (product.Type == ProductType::Subscription) return;
    CustomEvent("Revenue")
        .AddParam("IapName", product.LocalizedTitle)
        .AddParam("IapType", std::string(NameOf(product.Type)))
        .AddParam("IapID", product.StoreSpecificId)
        .Send();
    AttributeRevenue(model, product);

    const Services& services = OutsideServices::Get();
    // Gameplay analytics and the app events take the price as a float; attribution and the app
    // metrics get it unconverted.
    const auto price = static_cast<float>(product.LocalizedPrice);
    services.GameplayAnalytics.RealPayment(product.TransactionId, price, product.StoreSpecificId,
                                           product.IsoCurrencyCode);
    // Attribution may be told before this check, because on a test device it runs in the sandbox.
    if (TestDevices::IsThisDevice()) {
        return Log::Info(
            "Zummerby: a test device's revenue goes neither to the app events nor to the app metrics");
    }
    services.AppEvents.LogPurchase(price, product.IsoCurrencyCode, {{"iap", product.StoreSpecificId}});
    // An absent or unreadable receipt arrives as nullopt, and the revenue is still reported.
    services.AppMetrics.ReportRevenue(product.LocalizedPrice, product.IsoCurrencyCode, ReceiptOf(product));
}
