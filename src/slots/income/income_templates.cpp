/*
 * Builds the HUD's speed pill and two popups. The pill and the idle income popup use the same kind
 * of speed label, made by addIdleIncomeText, which updates itself. The popup builders only lay out
 * the parts and hand them to their views, which decide at run time what shows.
 */
#include "slots/income/income_templates.h"

#include "core/events/game_events.h"
#include "engine/scene/templates.h"
#include "shell/kit/figure_row.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/popup_frame.h"
#include "slots/income/idle_income_hint_popup_view.h"
#include "slots/income/idle_income_speed_view.h"
#include "slots/income/skip_time_popup_view.h"

namespace {

// The component holds a reference to the label, so it is put on the label's own object and goes
// when the label does.
void addIdleIncomeText(GameObject& parent, Vec2 size, const TextStyle& style) {
    TextLocalization& label = AddLabel(parent, {{}, size, "Speed"}, style);
    label.Object().Add<IdleIncomeSpeedView>(label);
}

void buildIdleIncomeHintPopup(GameObject& root) {
    constexpr float WIDTH = 840;
    auto& view = BuildPopup<IdleIncomeHintPopupView>(root, {.Title = "IdleIncome.Title",
                                                            .Picture = "income_picture",
                                                            .Submit = "Common.Ok",
                                                            .Size = {1500, 1020},
                                                            .Parts = PopupDesign::Arrangement::PictureLeft});
    GameObject& column = AddColumn(*view.Panel, {{257, 60}}, 14);
    AddLabel(AddObject(column, {{}, {WIDTH, 210}}), {{}, {WIDTH, 210}, "Message"}, TextStyles::BODY.Sized(42),
             "IdleIncome.Text");

    GameObject& speed = AddRow(column, {{}, {WIDTH, 120}}, 20);
    AddImage(speed, {{}, {104, 104}}, "coin");
    addIdleIncomeText(speed, {640, 100}, TextStyles::FIGURE.Sized(72));

    // IdleIncomeHintPopupView hides this column when no bonus is in force, and uses this pointer
    // and the three figures below unchecked, so each has to be set here.
    view.BonusesGO = &AddColumn(column, {{}, {}, "Bonuses"}, 12);
    const auto addBonus = [&view](std::string_view name, std::string_view icon, std::string_view key) {
        // The X follows the number, so 1.5 reads 1.5X. The figure must stay a direct child of its
        // row, which the view hides through Parent().
        return &AddFigureRow(*view.BonusesGO, {{}, {WIDTH, 96}, name}, icon, key).Figure.Between({}, "X");
    };
    view.LongTermBoost = addBonus("LongTermBoost", "jukebox", "IdleIncome.Jukebox");
    view.IdleIncomeBonusMultiplier = addBonus("IdleIncomeBonus", "item_offline", "IdleIncome.Offer");
    view.SubscriptionMultiplier = addBonus("Subscription", "crown", "IdleIncome.Subscription");
}

void buildTimeSkipPopup(GameObject& root) {
    auto& view = BuildPopup<SkipTimePopupView>(root, {.Title = "TimeSkip.Title",
                                                      .Picture = "time_picture",
                                                      .Message = "TimeSkip.Text",
                                                      .Submit = "TimeSkip.Button",
                                                      .SubmitIcon = "video"});
    // The countdown and the note below share a place on the button's face; SkipTimePopupView shows
    // at most one of them.
    const Amount countdown =
        AddAmount(view.Submit->Face(), {{0, 5}, {440, 76}, "Countdown"}, "hourglass", TextStyles::OUTLINED);
    view.CountdownGO = &countdown.Row;
    view.TimeLeft = &countdown.Value;
    view.NoAdGO = &AddNoVideoNote(view.Submit->Face(), {{0, 5}, {440, 92}, "NoAd"});
}

}  // namespace

void BuildIdleIncomeSpeed(GameView& view) {
    GameObject& root = *view.IdleIncomeSpeedGO;
    GameObject& line = AddObject(root, {{67, -24}});
    addIdleIncomeText(line, {214, 32},
                      TextStyles::FIGURE.Sized(28).Colored(Palette::GO_INK).Aligned(Align::Start));
    // The pill only announces the tap; opening the popup is left to whoever listens.
    root.Add<Button>(&line).OnClick.Add(view, [] { Broadcast(GameEvents::SHOW_IDLE_INCOME_HINT); });
}

void RegisterIncomeTemplates(Templates& templates) {
    templates.Register("IdleIncomeHintPopup", buildIdleIncomeHintPopup);
    templates.Register("TimeSkipPopup", buildTimeSkipPopup);
}
