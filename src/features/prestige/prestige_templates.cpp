/*
 * Builds the prestige popups from a common frame and hands the parts that change at run time to
 * their views as pointers. The offer and the result are both a ResetAdsPopup; only the result sets
 * DoubleResetIncome, and by that pointer the view tells them apart. A builder therefore has to
 * fill each pointer its variant uses before the popup is shown.
 */
#include "features/prestige/prestige_templates.h"

#include "core/model/game_model.h"
#include "core/numbers/big_string.h"
#include "engine/scene/templates.h"
#include "features/prestige/reset_ads_popup.h"
#include "features/prestige/reset_bonus_popup_view.h"
#include "features/prestige/reset_hint_popup_view.h"
#include "features/prestige/reset_notify_popup_view.h"
#include "shell/kit/effects.h"
#include "shell/kit/figure_row.h"
#include "shell/popups/popup_frame.h"

namespace {

constexpr Vec2 WIDE_PANEL{1500, 900};
constexpr auto PICTURE_LEFT = PopupDesign::Arrangement::PictureLeft;

// The middle and the width of the column beside the picture.
constexpr float COLUMN_X = 257;
// Around x = 257 the column reaches from -163 to 677, which leaves 73 units to the right edge of a
// panel 1500 wide.
constexpr float COLUMN_WIDTH = 840;

// Shared by the offer and the result, as ShowMessage fills the amount and switches the badge in
// both.
void addHeartsToCome(ResetAdsPopup& view, Vec2 at) {
    GameObject& hollow = AddPlate(*view.Panel, {at, {560, 150}}, INSET_PLATE).Object();
    view.ResetCurrency = &AddAmount(hollow, {{}, {520, 110}, "Hearts"}, "heart", TextStyles::FIGURE.Sized(76))
                              .Value.Between("+");
    view.ImgVIPBadge =
        &AddImage(hollow, {{10, -10}, {104, 104}, "VIPBadge", Anchors::TOP_LEFT}, "crown").Object();
    view.ImgVIPBadge->Rotation = 20;
    AddTwinkles(hollow, {{}, {560, 150}});
}

// Lays two variants over each other in one panel: waiting, with a countdown and a button for an
// ad, and free, with a note and a plain button. ResetAdsPopup::refresh shows one and hides the
// other, so parts that share a place never appear together.
void buildResetOfferPopup(GameObject& root) {
    auto& view = BuildPopup<ResetAdsPopup>(root, {.Title = "Reset.Offer.Title",
                                                  .Picture = "farewell_picture",
                                                  .Message = "Reset.Offer.Waiting",
                                                  .Submit = "Reset.Offer.Now",
                                                  .SubmitIcon = "video",
                                                  .Size = {WIDE_PANEL.X, 960},
                                                  .Parts = PICTURE_LEFT});
    GameObject& panel = *view.Panel;
    // One spot serves both messages, so the text doesn't move when the variant changes while the
    // popup is open.
    const Spot message{{COLUMN_X, 232}, {COLUMN_WIDTH, 240}, "MessageAdsFree"};
    view.Message->Object().At(message.At).Sized(message.Size);
    // An empty parent for the free variant's message and note, so that one switch shows or hides
    // both.
    GameObject& free = AddObject(panel);
    AddLabel(free, message, TextStyles::BODY, "Reset.Offer.Text");
    AddLabel(free, {{COLUMN_X, -176}, {COLUMN_WIDTH, 110}, "Note"}, TextStyles::CAPTION, "Reset.Offer.Note");
    view.MessageAdsFreeGO = &free;
    addHeartsToCome(view, {COLUMN_X, 0});

    // The countdown takes the height of the free variant's note, -176. A part added here that
    // belongs to one variant must go under that variant's parent, or it would show in both.
    view.TimeCounterGO = &AddRow(panel, {{COLUMN_X, -176}}, 16);
    AddImage(*view.TimeCounterGO, {{}, {64, 64}}, "hourglass");
    AddLabel(*view.TimeCounterGO, {{}, {440, 60}}, TextStyles::FIGURE.Sized(38), "Reset.Offer.FreeIn");
    view.TimeCounter = &AddValue(*view.TimeCounterGO, {{}, {360, 60}, "TimeCounter"},
                                 TextStyles::FIGURE.Sized(42).Colored(Palette::HEART_SHADE));

    // The free button copies the place and size of the ad button, which the frame has already laid
    // out. Only one of them is active at a time.
    const GameObject& submit = view.Submit->Object();
    view.SubmitAdsFree =
        &AddButton(panel, {submit.Position, submit.Size(), "ResetSubmitButton"}, "Reset.Offer.Button")
             .Control;
}

void addDoubleStamp(ResetAdsPopup& view) {
    // The stamp gets the same STAMP_TIME that the view waits for before its sound, so the two must
    // change together. Its left edge, 585 - 140 = 445, lies just right of the hearts' plate, which
    // ends at 150 + 280 = 430.
    GameObject& stamp = AddStamp(*view.Panel, {{585, -110}, {280, 280}, "Stamp"}, ResetAdsPopup::STAMP_TIME);
    AddImage(stamp, {{0, 42}, {100, 100}}, "hearts");
    view.DoubleResetCurrency = &AddValue(stamp, {{0, -40}, {200, 70}, "DoubleHearts"}, TextStyles::TITLE);
}

// It can't be closed without a choice: the player either takes the hearts or doubles them for an
// ad.
void buildResetResultPopup(GameObject& root) {
    auto& view = BuildPopup<ResetAdsPopup>(root, {.Title = "Reset.Result.Title",
                                                  .Picture = "hearts_picture",
                                                  .Message = "Reset.Result.Text",
                                                  .Submit = "Reset.Result.Take",
                                                  .SubmitFace = Faces::BLUE,
                                                  .Size = WIDE_PANEL,
                                                  .Parts = PICTURE_LEFT,
                                                  .Closable = false});
    view.MessageImage->Object().At(-440, 60);
    view.Message->Object().At(COLUMN_X, 205).Sized(COLUMN_WIDTH, 250);
    addHeartsToCome(view, {150, -50});

    GameObject& take = view.Submit->Object();
    // The frame's button moves left to make room, and the second takes its height and size at the
    // mirrored x, 300.
    take.Position.X = -300;
    // Setting this pointer makes the view a result. ShowMessage then also needs
    // DoubleResetCurrency, which addDoubleStamp sets.
    view.DoubleResetIncome = &AddButton(*view.Panel, {{300, take.Position.Y}, take.Size(), "Double"},
                                        "Reset.Result.Double", Faces::GREEN, "video")
                                  .Control;
    addDoubleStamp(view);
}

// It has neither a submit button nor a way to close it, because ResetBonusPopupView hides it after
// a delay.
void buildResetBonusPopup(GameObject& root) {
    auto& view = BuildPopup<ResetBonusPopupView>(root, {.Title = "03.4_Reset Progress_Bonus.Title",
                                                        .Picture = "hearts_picture",
                                                        .Message = "Reset.Bonus.Text",
                                                        .Size = {1160, 900},
                                                        .Closable = false});
    // The number is read from the model by a function and not fixed here, so the title isn't tied
    // to the count at building time.
    view.Title->Fill("<TotalResetNumber>",
                     [] { return Big::BigString::ToString(GameModel::Model().CurrentResetNumber); });
    view.Message->Object().At(0, -120).Sized(1020, 130);

    const Amount bonus = AddAmount(*view.Panel, {{0, -290}, {980, 150}, "Bonus"}, "coins",
                                   TextStyles::OUTLINED.Sized(120).Colored(Palette::COIN));
    // Only a percent sign follows the amount; the empty first argument leaves nothing in front.
    view.PersentBonus = &bonus.Value.Between({}, "%");
    PopIn(bonus.Row.Add<Animator>().Add("ShowUp"), bonus.Row, 0.4F, 0.25F);
    AddConfetti(*view.Panel, {{0, 100}, {600, 100}}, true);
}

void buildResetHintPopup(GameObject& root) {
    auto& view = BuildPopup<ResetHintPopupView>(root, {.Title = "Reset.Hint.Title",
                                                       .Picture = "hearts_picture",
                                                       .Message = "Reset.Hint.Text",
                                                       .Submit = "Common.Ok",
                                                       .Size = WIDE_PANEL,
                                                       .Parts = PICTURE_LEFT});
    view.Message->Object().At(COLUMN_X, 200).Sized(COLUMN_WIDTH, 280);
    // Adds one row with an icon and a percentage, and returns the figure for the view to fill. The
    // rows are 110 high and 125 apart, at -25 and -150, which leaves a gap of 15. The reference to
    // the view is used only while this function runs.
    const auto addPercent = [&view](float y, const char* name, const char* icon, const char* key) {
        const Spot spot{{COLUMN_X, y}, {COLUMN_WIDTH, 110}, name};
        return &AddFigureRow(*view.Panel, spot, icon, key).Figure.Between({}, "%");
    };
    view.SlotPersent = addPercent(-25, "EachHeart", "heart", "Reset.Hint.Each");
    view.TotalPersent = addPercent(-150, "AllHearts", "hearts", "Reset.Hint.Total");
}

void buildResetNotifyPopup(GameObject& root) {
    // The frame's own parts are enough here, so the view that it returns is dropped.
    BuildPopup<ResetNotifyPopupView>(root, {.Title = "Reset.Notify.Title",
                                            .Picture = "bell_picture",
                                            .Message = "Reset.Notify.Text",
                                            .Submit = "Reset.Notify.Button",
                                            .SubmitIcon = "bell"});
}

}  // namespace

// Ties each name to its builder. ResetPopUp and StartResetPopUp give the same class with different
// parts, so the name decides whether the offer or the result comes up.
void RegisterPrestigeTemplates(Templates& templates) {
    templates.Register("ResetPopUp", buildResetOfferPopup);
    templates.Register("StartResetPopUp", buildResetResultPopup);
    templates.Register("ResetBonusPopup", buildResetBonusPopup);
    templates.Register("ResetHintPopup", buildResetHintPopup);
    templates.Register("ResetNotifyPopup", buildResetNotifyPopup);
}
