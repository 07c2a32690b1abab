/*
 * Builds the counter at the jukebox's place: a pale picture of the jukebox, a start button, and a
 * pill with the remaining time, an extend button and the multiplier. The parts are stored in
 * LongTermBonusCounterView, whose refresh() then chooses between them. It uses all these pointers
 * from its first displayed update on, so they must be set here.
 */
#include "core/events/popup_events.h"
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "features/bonuses/bonuses.h"
#include "features/bonuses/long_term/long_term_bonus_counter_view.h"
#include "shell/hud/hud_button.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/main_view/main_screen.h"

namespace {

// The start button is 112 high, so at this height its lower edge is at 216 - 56 = 160, half the
// jukebox's height of 320.
constexpr float ABOVE_JUKEBOX = 216;

Button& openingThePopup(Button& button) {
    button.OnClick.Add(button, [] { Broadcast(PopupEvents::SHOW_LONG_TERM_BONUS_POPUP); });
    GameObject& root = button.Object();
    ParticleSystem& sparkles = AddSparkleBurst(root, {});
    sparkles.Object().Zoomed(0.6F);
    auto& animator = root.Add<Animator>();
    PopIn(animator.Add("ShowUp"), root);
    // LongTermBonusCounterView plays this state by name on both buttons.
    Wiggle(animator.Add("shine_single"), root).At(0.1F, [&sparkles] { sparkles.Play(); });
    return button;
}

void addStartButton(LongTermBonusCounterView& counter, GameObject& root) {
    const PlainButton<> button = AddPlainButton(root, {{}, {240, 112}, "LongTermBonusButton"}, Faces::PURPLE);
    MakeFloat(AddImage(button.Face, {{114, 46}, {64, 64}}, "music").Object(), 5, 1.6F);
    counter.StartText =
        &AddLabel(button.Face, {{0, 6}, {196, 84}, "Caption"}, TextStyles::OUTLINED.Sized(36),
                  "04.15_Edit Mode_Notification.NotifyProftsNX")
             .Fill("<ProfitMultiplier>", [] {
                 // Worked out anew when the text is refilled, which the view asks for with
                 // StartText->Refresh() once the boost has changed.
                 return Decimal::General(GameRules::LongTermBonusMaxMultiplier *
                                         GameModel::Model().AdditionalLongTermBoostMultiplier);
             });
    counter.StartLTB = &openingThePopup(button.Control);
    // Only the raised height is passed on; without a jukebox the button stands at 0, over the pale
    // picture.
    counter.RaisedStartY = ABOVE_JUKEBOX;
}

void addTimePill(LongTermBonusCounterView& counter, GameObject& root) {
    GameObject& pill = AddPill(root, {{0, ABOVE_JUKEBOX}, {280, 70}}).Object().Hidden();
    counter.RunningGO = &pill;
    counter.TimeRemain = &AddValue(pill, {{-22, 0}, {198, 50}, "TimeRemain"}, TextStyles::FIGURE.Sized(34));
    counter.ExtendLTB = &openingThePopup(AddIconButton(
        pill, {{-12, 0}, {76, 76}, "ExtendBonusButton", Anchors::RIGHT}, "plus", "round_green"));

    GameObject& seal = AddImage(pill, {{-84, -86}, {96, 96}}, "stamp").Object();
    seal.Rotation = 12;
    counter.BonusMultiplier =
        &AddValue(seal, {{}, {84, 56}, "Multiplier"}, TextStyles::TITLE.Sized(40)).Between({}, "X");
}

}  // namespace

void BuildLongTermBonusCounter(GameView& view) {
    GameObject& root = AddObject(*view.BoardUIGO, {Board::JUKEBOX, {}, "LongTermBonusCounter"});
    auto& animator = root.Add<Animator>();
    PopIn(animator.Add("ShowUp"), root);
    PopOut(animator.Add("Exit"), root);

    auto& counter = root.Add<LongTermBonusCounterView>();
    counter.PlaceholderGO = &AddImage(root, {}, "jukebox", Palette::WHITE.WithAlpha(0.4F)).Object();
    addStartButton(counter, root);
    addTimePill(counter, root);
}
