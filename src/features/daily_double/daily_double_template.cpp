#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "engine/scene/templates.h"
#include "features/daily_double/daily_double_popup_view.h"
#include "shell/kit/effects.h"
#include "shell/popups/popup_frame.h"

namespace {

constexpr float CHOICE_X = 295;
constexpr Vec2 CHOICE_PLATE{520, 140};

std::string WholeHoursAway() {
    const double hours = GameModel::Model().LastTimeAway.TotalHours();
    return Decimal::General(hours == 0 ? 1 : Decimal::RoundToEven(hours, 0));
}

// Comes down from above the screen and lands after `delay`.
void AddDoubleStamp(GameObject& parent, const Spot& spot, float delay) {
    constexpr float FALL = 0.22F;
    GameObject& stamp = AddImage(parent, spot, "stamp").Object();
    stamp.Rotation = -12;
    AddText(stamp, {{}, spot.Size * 0.7F}, TextStyles::TITLE.Sized(spot.Size.Y * 0.42F), "x2");
    ParticleSystem& sparkles = AddSparkleBurst(parent, {spot.At});
    stamp.Add<Animator>()
        .Add("Stamp")
        .Keys(stamp, Channel::Alpha, {{delay - FALL, 0}, {delay - FALL / 2, 1}})
        .Keys(stamp, Channel::Scale,
              {{delay - FALL, 3}, {delay, 0.9F, Ease::InCubic}, {delay + 0.2F, 1, Ease::OutBack}})
        .At(delay, [&sparkles] { sparkles.Play(); });
}

void BuildDailyDoublePopup(GameObject& root) {
    auto& view = BuildPopup<DailyDoublePopupView>(root, {.Title = "DailyDouble.Title",
                                                         .Picture = "income_picture",
                                                         .Message = "DailyDouble.Text",
                                                         .Submit = "DailyDouble.Collect",
                                                         .SubmitFace = Faces::BLUE,
                                                         .Size = {1320, TALL_POPUP.Y}});
    view.Message->Fill("<number>", WholeHoursAway);

    GameObject& collect = view.Submit->Object();
    collect.Position.X = -CHOICE_X;
    view.ShowAds = &AddButton(*view.Panel, {{CHOICE_X, collect.Position.Y}, collect.Size(), "WatchAd"},
                              "DailyDouble.Double", Faces::GREEN, "video")
                        .Control;

    GameObject& row = AddFigureRow(view);
    view.SoftCurrency = &AddCoinPlate(row, {{-CHOICE_X, 0}, CHOICE_PLATE, "Income"});
    view.DoubleSoftCurrency =
        &AddCoinPlate(row, {{CHOICE_X, 0}, CHOICE_PLATE, "DoubledIncome"}, Palette::Pale(Palette::COIN));
    AddDoubleStamp(row, {{CHOICE_X + 255, 30}, {160, 160}}, DailyDoublePopupView::STAMP_DELAY);
}

void BuildIncomeDoubledPopup(GameObject& root) {
    auto& view = BuildPopup<DailyDoublePopupView>(root, {.Title = "DailyDouble.Done.Title",
                                                         .Picture = "welcome_back",
                                                         .Message = "DailyDouble.Done.Text",
                                                         .Submit = "Bonus.Great",
                                                         .Size = TALL_POPUP});
    GameObject& row = AddFigureRow(view);
    view.SoftCurrency = &AddCoinPlate(row, {{}, {620, 140}, "Income"}, Palette::Pale(Palette::COIN));
    AddDoubleStamp(*view.Panel, {{270, 170}, {200, 200}}, 0.5F);
    AddConfetti(*view.Panel, {{0, 200}}, true);
}

}  // namespace

void RegisterDailyDoubleTemplates(Templates& templates) {
    templates.Register("DailyDoublePopup", BuildDailyDoublePopup);
    templates.Register("IcomeDoubledPopup", BuildIncomeDoubledPopup);
}
