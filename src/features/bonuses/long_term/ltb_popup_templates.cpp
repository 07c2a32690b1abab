/*
 * Builds the jukebox's three popups and registers each builder under its template name. The
 * builders hand their own picture and texts to one shared function, which adds the title, the
 * multiplier in the message and the twinkles. The extend and notify popups then get a row with a
 * bar and a time, and the pointers stored there are what their views write to on each refresh.
 */
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "engine/scene/templates.h"
#include "features/bonuses/bonuses.h"
#include "features/bonuses/long_term/ltb_popup_views.h"
#include "shell/kit/effects.h"
#include "shell/popups/popup_frame.h"

namespace {

template <class View>
View& buildJukeboxPopup(GameObject& root, PopupDesign design) {
    // Set here for all three, so a title in the caller's design would be overwritten.
    design.Title = "Jukebox.Title";
    View& view = BuildPopup<View>(root, design);
    // The message shows the product of both multipliers: a base of 2 with an additional 1.5 reads
    // 3.
    view.Message->Fill("<LongBonus>", [] {
        const GameModel& model = GameModel::Model();
        return Decimal::General(model.IngameBonusData.LongTermBonusMultiplier *
                                model.AdditionalLongTermBoostMultiplier);
    });
    AddTwinkles(view.MessageImage->Object(), {{}, {560, 340}});
    return view;
}

// Both pointers must be set before the popup is shown, since LTBRunningPopupView::refresh uses
// them without a null check.
void addTimeLeft(LTBRunningPopupView& view) {
    GameObject& row = MakeRoomForFigures(view);
    view.TimeBar = &AddProgressBar(row, {{30, 0}, {720, 88}}, Palette::PACKAGE);
    AddImage(row, {{-330, 0}, {124, 124}}, "clock");
    view.TimeRemain = &AddValue(row, {{30, 0}, {520, 64}, "TimeRemain"}, TextStyles::FIGURE);
}

void buildLTBStartPopup(GameObject& root) {
    // These are the texts of the offer for an ad. LTBStartPopupView::ShowMessage chooses between
    // that and the free offer at each showing.
    buildJukeboxPopup<LTBStartPopupView>(root, {.Picture = "dancing_pets",
                                                .Message = "06.0_Long Bonus.MainText",
                                                .Submit = "06.0_Long Bonus.Button.Text",
                                                .SubmitIcon = "video"});
}

void buildLTBExtendPopup(GameObject& root) {
    addTimeLeft(buildJukeboxPopup<LTBExtendPopupView>(root, {.Picture = "dancing_pets",
                                                             .Message = "06.2_Long Bonus_Extend.MainText",
                                                             .Submit = "Jukebox.Extend",
                                                             .SubmitIcon = "video",
                                                             .Size = TALL_POPUP}));
}

void buildLTBNotifyPopup(GameObject& root) {
    addTimeLeft(buildJukeboxPopup<LTBNotifyPopupView>(root, {.Picture = "bell_picture",
                                                             .Message = "06.3_Long Bonus_Notify.Text",
                                                             .Submit = "Jukebox.Remind",
                                                             .SubmitIcon = "bell",
                                                             .Size = TALL_POPUP}));
}

}  // namespace

void RegisterLongTermBonusTemplates(Templates& templates) {
    templates.Register("LTBStartPopUp", buildLTBStartPopup);
    templates.Register("LTBExtendPopUp", buildLTBExtendPopup);
    templates.Register("LTBNotifyPopUp", buildLTBNotifyPopup);
}
