/*
 * Adds the prestige's parts to a game view that already has its background, HUD and reset button,
 * and stores the car and the hint banner in it for later use.
 */
#include "features/prestige/car_view.h"
#include "features/prestige/prestige_templates.h"
#include "features/prestige/reset_button_view.h"
#include "features/prestige/reset_currency_icon_view.h"
#include "shell/hud/hud_button.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"

namespace {

void dressResetButton(Button& button) {
    button.Object().Add<ResetButtonView>();
    // The pill hangs on the button's face, and its value is handed to the icon view that fills it
    // in.
    GameObject& pill = AddPill(button.Face(), {{0, -66}, {176, 50}}, Palette::PANEL, 5).Object();
    pill.Add<ResetCurrencyIconView>(AddValue(pill, {{}, {156, 44}, "Hearts"}, TextStyles::FIGURE.Sized(30)));
}

GameObject& buildResetModeHint(GameObject& hud) {
    // The banner is built hidden, with its slide-in as the state ShowUp.
    GameObject& banner =
        AddPill(hud, {{0, -76}, {1560, 112}, "ResetModeHint", Anchors::TOP}).Object().Hidden();
    SlideIn(banner.Add<Animator>().Add("ShowUp"), banner, {0, 200});
    MakeFloat(AddImage(banner, {{84, -8}, {120, 120}, {}, Anchors::LEFT}, "hand").Object(), 14, 0.8F);
    AddLabel(banner, {{-90, 0}, {1060, 96}, "Message"}, TextStyles::FIGURE.Sized(44), "Reset.Departure.Hint");
    const Amount hearts = AddAmount(banner, {{-180, 0}, {310, 76}, "Hearts", Anchors::RIGHT}, "heart");
    banner.Add<ResetCurrencyIconView>(hearts.Value);
    return banner;
}

}  // namespace

void BuildPrestige(GameView& view) {
    // BGGO, HudGO and ResetButton are dereferenced here, so they must be set before this call.
    view.Car = &BuildCar(*view.BGGO);
    view.ResetModeHintGO = &buildResetModeHint(*view.HudGO);
    dressResetButton(*view.ResetButton);
}
