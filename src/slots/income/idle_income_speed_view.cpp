/*
 * Joins the model's idle speed to a localized unit and refreshes the label only when the speed has
 * changed.
 */
#include "slots/income/idle_income_speed_view.h"

#include "core/model/game_model.h"
#include "core/numbers/big_string.h"
#include "shell/localization/text_localization.h"

namespace {

constexpr std::string_view MINUTES_LOCALIZATION_KEY = "01.3_Ingame_hints.IdleIncome.MinutesShort";

}  // namespace

IdleIncomeSpeedView::IdleIncomeSpeedView(TextLocalization& label) : _label(label) {
    label.PostProcessText = [this](const std::string& minutes) {
        return Big::BigString::ToString(_speed) + "/" + minutes;
    };
    label.SetKey(MINUTES_LOCALIZATION_KEY);
}

void IdleIncomeSpeedView::OnUpdate(float /*deltaTime*/) {
    const Big::BigDouble speed = Model().IdleIncomeSpeed();
    // The new speed is stored before Refresh, because the label's text is put together from
    // _speed.
    if (std::exchange(_speed, speed) != speed) _label.Refresh();
}
