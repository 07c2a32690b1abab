/*
 * Builds what the candy rain shows: the badges on its button, the banner with the countdown, the
 * falling sweets with their glow, and the start and finish popups. BuildShortTermBonus adds the
 * view to a button that exists already and fills in its pointers, while the rain and the glow are
 * handed to the GameView. The view then switches the badges and the banner from the model, and the
 * popups are built from their registered templates.
 */
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "engine/scene/templates.h"
#include "features/bonuses/bonuses.h"
#include "features/bonuses/short_term/short_term_bonus_view.h"
#include "features/bonuses/short_term/stb_popup_views.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/popup_frame.h"

namespace {

// Shared by the banner and the start popup, so that both take the factor from the same model call.
void fillCandyFactor(TextLocalization& label) {
    label.Fill("<ShortBonus>", [] { return Decimal::General(GameModel::Model().ShortTermBonusFactor()); });
}

// The text also serves as the badge object's name.
GameObject& addFactorBadge(GameObject& face, std::string_view text, Color color) {
    GameObject& badge = AddPill(face, {{22, 14}, {84, 56}, text, Anchors::BOTTOM_LEFT}, color, 5).Object();
    AddText(badge, {{}, {72, 46}}, TextStyles::TITLE.Sized(34), text);
    return badge;
}

// Takes the dashboard's place.
void addCandyBanner(ShortTermBonusView& bonus, GameView& view) {
    // STBHintGO and BannerGO are the same object, so switching one switches the other. It starts
    // hidden, and ShortTermBonusView::OnUpdate sets it active or inactive at every update.
    view.STBHintGO = &AddObject(*view.HudGO, {{}, {}, {}, Anchors::TOP}).Hidden();
    bonus.BannerGO = view.STBHintGO;

    GameObject& banner = AddPill(*view.STBHintGO, {{0, -104}, {1060, 140}, "CandyRainHint"}).Object();
    PopIn(banner.Add<Animator>().Add("ShowUp"), banner);
    GameObject& lollipop = AddImage(banner, {{50, 4}, {180, 180}, {}, Anchors::LEFT}, "lollipop").Object();
    Wiggle(lollipop.Add<Animator>().Add("Wiggle"), lollipop).Lasting(1).Looping();
    fillCandyFactor(
        AddLabel(banner, {{-60, 0}, {640, 80}, "Message"}, TextStyles::FIGURE, "CandyRain.Running"));

    GameObject& clock =
        AddPill(banner, {{-135, 0}, {230, 104}, {}, Anchors::RIGHT}, Palette::HEART, 0).Object();
    bonus.TimeCounter = &AddValue(clock, {{}, {200, 84}, "TimeCounter"}, TextStyles::TITLE.Sized(64));
    // Nothing goes before the number and the unit after it, so 12 reads "12 s".
    bonus.TimeCounter->Between({}, " s");
}

void addCandyRain(GameView& view) {
    // Hidden from the start, and reached afterwards through CandyRainGO. The glow is its child, so
    // both appear and vanish together.
    GameObject& rain = view.HudGO->AddChild("CandyRain").Stretched().Hidden();
    view.CandyRainGO = &rain;

    GameObject& bloom = AddImage(rain, {}, "bloom").Object();
    view.ScreenBloomGO = &bloom;
    auto& glow = bloom.Add<Animator>();
    // The glow fades in for half a second and hands over to Pulse at full alpha. Pulse starts and
    // ends at 1 as well, so neither the handover nor the loop makes a visible jump.
    glow.Add("ShowUp").Keys(bloom, Channel::Alpha, {{0, 0}, {0.5F, 1}}).Then("Pulse");
    glow.Add("Pulse").Keys(bloom, Channel::Alpha, {{0, 1}, {0.5F, 0.65F}, {1, 1}}).Looping();

    AddObject(rain, {{0, 60}, {}, {}, Anchors::TOP})
        .Add<ParticleSystem>(
            ParticleSettings{.Pictures = {"candy_1", "candy_2", "candy_3", "candy_4", "candy_5"},
                             .Burst = 12,
                             .Rate = 24,
                             .Life = {2.8F, 3.4F},
                             .Speed = {220, 460},
                             .Direction = {262, 278},
                             .Size = {56, 96},
                             .Spin = {-160, 160},
                             .Area = {2900, 0},
                             .Gravity = 130,
                             .PlaysOnEnable = true});
}

void buildSTBStartPopup(GameObject& root) {
    auto& view = BuildPopup<STBStartPopupView>(root, {.Title = "CandyRain.Title",
                                                      .Picture = "candy_picture",
                                                      .Message = "07.0_Short Bonus.MainTextTop",
                                                      .Submit = "07.0_Short Bonus.Button.Text",
                                                      .SubmitIcon = "video",
                                                      .Size = TALL_POPUP});
    fillCandyFactor(*view.Message);
    GameObject& plate = AddPlate(MakeRoomForFigures(view), {{}, {760, 120}}, INSET_PLATE).Object();
    GameObject& row = AddRow(plate, {}, 18);
    AddImage(row, {{}, {88, 88}}, "hourglass");
    // This is the configured length of a rain. The banner's counter reads the model's own
    // ShortTermBonusDuration instead, which is the time left.
    AddLabel(row, {{}, {600, 70}, "Duration"}, TextStyles::FIGURE, "07.0_Short Bonus.MainTextCenter")
        .Fill("<number>",
              [] { return Decimal::General(GameModel::Model().IngameBonusData.ShortTermBonusDuration); });
}

void buildSTBFinishPopup(GameObject& root) {
    auto& view = BuildPopup<STBFinishPopUpView>(root, {.Title = "CandyRain.Finish.Title",
                                                       .Picture = "candy_finished",
                                                       .Message = "CandyRain.Finish.Text",
                                                       .Submit = "Bonus.Great",
                                                       .Size = TALL_POPUP});
    // STBFinishPopUpView::ShowMessage writes to Profit without a check, so the plate has to exist
    // before the popup is shown.
    view.Profit = &AddCoinPlate(MakeRoomForFigures(view), {{}, {620, 140}, "Profit"});
    AddConfetti(*view.Panel, {{0, 200}}, true);
}

}  // namespace

// The button and the HUD object must be in place before this call, as both are dereferenced here.
// All the pointers of the new view have to be set before its first OnUpdate, which uses them
// unchecked.
void BuildShortTermBonus(GameView& view) {
    Button& button = *view.ShortTermBonusButton;
    auto& bonus = button.Object().Add<ShortTermBonusView>();
    bonus.X2GO = &addFactorBadge(button.Face(), "x2", Palette::HEART);
    bonus.X4GO = &addFactorBadge(button.Face(), "x4", Palette::PACKAGE).Hidden();
    addCandyRain(view);
    addCandyBanner(bonus, view);
}

void RegisterShortTermBonusTemplates(Templates& templates) {
    templates.Register("STBStartPopUp", buildSTBStartPopup);
    templates.Register("STBFinishPopUp", buildSTBFinishPopup);
}
