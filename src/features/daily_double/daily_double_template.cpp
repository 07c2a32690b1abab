/*
 * Builds the two popups that share DailyDoublePopupView: the offer to double the waiting income,
 * and the one that shows it doubled. The offer has two columns, collecting on the left and the ad
 * on the right, each with its button and its figure. The second popup leaves the ad's pointers
 * null, and the view takes its behaviour from that.
 */
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "engine/scene/templates.h"
#include "features/daily_double/daily_double_popup_view.h"
#include "shell/kit/effects.h"
#include "shell/popups/popup_frame.h"

namespace {

// The columns stand this far either side of the middle, 590 apart, so plates 520 wide leave a gap
// of 70.
constexpr float CHOICE_X = 295;
constexpr Vec2 CHOICE_PLATE{520, 140};

std::string wholeHoursAway() {
    const double hours = GameModel::Model().LastTimeAway.TotalHours();
    // Halves go to the even number: 2.5 hours read 2 and 3.5 read 4.
    return Decimal::General(hours == 0 ? 1 : Decimal::RoundToEven(hours, 0));
}

void addDoubleStamp(GameObject& parent, const Spot& spot, float delay) {
    // The text grows with the stamp: one of 160 gets a box of 112 and letters of 67.2.
    AddText(AddStamp(parent, spot, delay), {{}, spot.Size * 0.7F},
            TextStyles::TITLE.Sized(spot.Size.Y * 0.42F), "x2");
}

void buildDailyDoublePopup(GameObject& root) {
    auto& view = BuildPopup<DailyDoublePopupView>(root, {.Title = "DailyDouble.Title",
                                                         .Picture = "income_picture",
                                                         .Message = "DailyDouble.Text",
                                                         .Submit = "DailyDouble.Collect",
                                                         .SubmitFace = Faces::BLUE,
                                                         .Size = {1320, TALL_POPUP.Y}});
    view.Message->Fill("<number>", wholeHoursAway);

    // The frame's own button moves left, and the ad's button copies its height and size so that
    // the two match.
    GameObject& collect = view.Submit->Object();
    collect.Position.X = -CHOICE_X;
    const TextButton watch =
        AddButton(*view.Panel, {{CHOICE_X, collect.Position.Y}, collect.Size(), "WatchAd"},
                  "DailyDouble.Double", Faces::GREEN, "video");
    view.ShowAds = &watch.Control;
    // The icon's parent holds the words too, so the view can hide both at once. The note about a
    // missing ad sits on the button's face, outside that parent, and can take their place.
    view.ShowAdsCaptionGO = watch.Icon.Object().Parent();
    view.NoAdGO = &AddNoVideoNote(watch.Control.Face(), {{0, 5}, {collect.Size().X - 60, 92}, "NoAd"});

    GameObject& row = MakeRoomForFigures(view);
    view.SoftCurrency = &AddCoinPlate(row, {{-CHOICE_X, 0}, CHOICE_PLATE, "Income"});
    view.DoubleSoftCurrency =
        &AddCoinPlate(row, {{CHOICE_X, 0}, CHOICE_PLATE, "DoubledIncome"}, Palette::Pale(Palette::COIN));
    // The view waits for the same STAMP_DELAY before its sound, which keeps sound and stamp
    // together. The stamp reaches 630 from the middle, within the panel's half width of 660.
    addDoubleStamp(row, {{CHOICE_X + 255, 30}, {160, 160}}, DailyDoublePopupView::STAMP_DELAY);
}

void buildIncomeDoubledPopup(GameObject& root) {
    auto& view = BuildPopup<DailyDoublePopupView>(root, {.Title = "DailyDouble.Done.Title",
                                                         .Picture = "welcome_back",
                                                         .Message = "DailyDouble.Done.Text",
                                                         .Submit = "Bonus.Great",
                                                         .Size = TALL_POPUP});
    GameObject& row = MakeRoomForFigures(view);
    view.SoftCurrency = &AddCoinPlate(row, {{}, {620, 140}, "Income"}, Palette::Pale(Palette::COIN));
    // This delay is free to change, as no sound is timed to it.
    addDoubleStamp(*view.Panel, {{270, 170}, {200, 200}}, 0.5F);
    AddConfetti(*view.Panel, {{0, 200}}, true);
}

}  // namespace

void RegisterDailyDoubleTemplates(Templates& templates) {
    templates.Register("DailyDoublePopup", buildDailyDoublePopup);
    templates.Register("IcomeDoubledPopup", buildIncomeDoubledPopup);
}
