/*
 * Builds the subscription's button in the HUD and its popup, with a floating picture, a row of
 * perks, prices and page links. The figures and prices are callbacks that read the static
 * SubscriptionPopupView::Offer(), so they need no view to hold on to. BuildPopup has to run first,
 * as the rest is placed on its panel. The picture's button and the ad mark are handed to the view,
 * which listens to the one and switches the other.
 */
#include "shop/offers/subscription_template.h"

#include <string>

#include "core/numbers/decimal.h"
#include "engine/engine.h"
#include "platform/system/device.h"
#include "services/outside_services.h"
#include "shell/hud/hud_button.h"
#include "shell/kit/effects.h"
#include "shell/popups/popup_frame.h"
#include "shop/offers/offer_popup_template.h"
#include "shop/offers/subscription_views.h"
#include "shop/store/iap_controller.h"

namespace {

constexpr Vec2 THRONE{-570, 130};
constexpr float PERKS_X = 280;

struct Perk {
    std::string_view Icon;
    Color Tint;
    std::string_view Caption;
    // A plain function pointer, unlike a std::function, lets the table below be constexpr.
    std::string (*Figure)(const HotOfferData&);
};

// The field is a template argument, so that one body serves three perks and each instance still
// fits a plain function pointer.
template <float HotOfferData::*Multiplier>
std::string timesFigure(const HotOfferData& offer) {
    return "x" + Decimal::General(offer.*Multiplier);
}

std::string crystalsFigure(const HotOfferData& offer) {
    return "+" + std::to_string(offer.AdditionalFreeCrystals);
}

constexpr Perk PERKS[] = {
    {"coins", Palette::COIN, "Subscription.Perk.Idle", timesFigure<&HotOfferData::IdleMultiplier>},
    {"hearts", Palette::HEART, "Subscription.Perk.Hearts", timesFigure<&HotOfferData::ResetMultiplier>},
    {"bolt", Palette::GO, "Subscription.Perk.Charge", timesFigure<&HotOfferData::ChargeMultiplier>},
    {"crystals", Palette::CRYSTAL, "Subscription.Perk.Crystals", crystalsFigure},
};

void addPerks(GameObject& panel) {
    GameObject& row = AddRow(panel, {{PERKS_X, 145}}, 16);
    float delay = 0;
    for (const Perk& perk : PERKS) {
        // Four tiles of 256 with three gaps of 16 make a row of 1072, about as wide as the message
        // above it.
        GameObject& tile = AddGiftTile(row, {{}, {256, 340}}, perk.Icon, perk.Tint, delay += 0.07F);
        // The reference stays valid after the loop, because PERKS has static storage.
        AddLabel(tile, {{0, -18}, {220, 70}}, TextStyles::TITLE, "Subscription.Perk.Figure")
            .Fill("<Value>", [&perk] { return perk.Figure(SubscriptionPopupView::Offer()); });
        AddLabel(tile, {{0, -106}, {216, 96}}, TextStyles::CAPTION, perk.Caption);
    }
}

// Rays go first and twinkles last, so that the picture lies between them. The click is left to the
// view, which connects it in addListeners.
Button& addThrone(GameObject& panel) {
    AddRays(panel, {THRONE, {600, 600}});
    const PlainButton<> button = AddPlainButton(panel, {THRONE, {552, 460}, "VIP"}, {});
    MakeFloat(AddImage(button.Face, {{}, {552, 460}, "Picture"}, "vip_picture").Object());
    AddTwinkles(panel, {THRONE, {520, 460}});
    return button.Control;
}

void addPricedLine(GameObject& panel, const Spot& spot, const TextStyle& style, std::string_view key) {
    AddLabel(panel, spot, style, key).Fill("<price>", [] {
        return IAPController::GetLocalizedPrice(SubscriptionPopupView::Offer().StoreId);
    });
}

void addPageLink(GameObject& panel, float x, std::string_view name, std::string_view key,
                 std::string AccountSettings::*link) {
    // A page that has not been set up is not offered.
    if ((OutsideServices::Accounts().*link).empty()) return;
    const PlainButton<> button = AddPlainButton(panel, {{x, -470}, {640, 70}, name}, {});
    AddLabel(button.Face, {{}, {620, 60}}, TextStyles::CAPTION.Colored(Palette::CRYSTAL_SHADE).OneLine(),
             key);
    // The pointer to the field is kept by value, so each click reads the link as it is then.
    button.Control.OnClick.Add(
        panel, [link] { Engine::Get().Host().Device.OpenLink(OutsideServices::Accounts().*link); });
}

}  // namespace

void BuildSubscriptionButton(GameObject& button) {
    constexpr Vec2 AWAY{0, -300};
    // The button must already have an Animator, and the names given to the view below must match
    // the animations added here.
    Animator& animator = *button.Get<Animator>();
    SlideIn(animator.Add("Rise"), button, AWAY).Keys(button, Channel::Alpha, {{0, 0}, {0.1F, 1}});
    SlideOut(animator.Add("Sink"), button, AWAY);
    button.Add<SubscriptionButtonView>("Rise", "Sink");
}

void BuildSubscriptionPopup(GameObject& root) {
    auto& view = BuildPopup<SubscriptionPopupView>(root, {.Title = "Offer.Subscription.Title",
                                                          .Submit = "05_Subscription.Button.Title",
                                                          .SubmitIcon = "crown",
                                                          .Size{1780, 1100}});
    GameObject& panel = *view.Panel;
    view.BtnVIP = &addThrone(panel);
    AddLabel(panel, {{PERKS_X, 375}, {1070, 80}, "Message"}, TextStyles::BODY, "Subscription.Text");
    addPerks(panel);
    view.NoAdsGO = &AddNoAdsMark(panel, {PERKS_X, -85});

    view.Submit->Object().At(PERKS_X, -215);
    // Level with the submit button, so the price stands beside it, under the picture.
    GameObject& tag = AddPill(panel, {{THRONE.X, -215}, {520, 112}}, Palette::INSET, 0).Object();
    addPricedLine(tag, {{}, {460, 90}, "Price"}, TextStyles::FIGURE, "Subscription.Price");
    addPricedLine(panel, {{0, -365}, {1620, 120}, "Disclaimer"},
                  TextStyles::CAPTION.Sized(30).Colored(Palette::SOFT_INK), "Subscription.Disclaimer");
    // At 640 wide and 340 from the middle, the links leave 40 between them; if one is not offered,
    // the other keeps its place.
    addPageLink(panel, -340, "Privacy", "Subscription.Privacy", &AccountSettings::PrivacyPolicyLink);
    addPageLink(panel, 340, "Terms", "Subscription.Terms", &AccountSettings::TermsOfServiceLink);
}
