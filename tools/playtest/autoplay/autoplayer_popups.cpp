/*
 * Answers the popup in front by tapping a button found under the popup's own name. A few popups
 * have special handling, and the rest go through a lookup that gives one button name, with "Close"
 * as the fallback. If nothing can be tapped the answer is false, and Move() then tries "Cancel" or
 * rests.
 */
#include <algorithm>

#include "core/model/game_model.h"
#include "core/utility.h"
#include "playtest/autoplay/appraisal.h"
#include "playtest/autoplay/autoplayer.h"
#include "playtest/driver.h"

namespace {

// Their main button costs nothing but, at most, an ad. Any other popup is closed, so no offer is ever taken.
constexpr std::string_view WELCOME_POPUPS[] = {"AnimalLevelUpPopup", "DailyRewardsPopup", "LTBStartPopUp",
                                               "MouseRewardPopup",   "NewAnimalPopup",    "STBFinishPopUp",
                                               "STBStartPopUp",      "TimeSkipPopup",     "ThankYouPopup"};

}  // namespace

bool Autoplayer::answerPopup(const std::string& popup) {
    const auto tap = [&](const std::string& button) { return _finger.Tap(popup + "/" + button); };
    if (popup == "GachaPopup") return tap("Submit") || turnCard();
    if (popup == "StartResetPopUp") return (Utility::IsNetworkReachable() && tap("Double")) || tap("Submit");
    // When the prestige does not pay, or neither button can be touched, control falls through to
    // the last line, where this popup gets "Close".
    if (popup == "ResetPopUp" && Appraise().DoesPrestigePay() && (tap("ResetSubmitButton") || tap("Submit")))
        return true;
    return tap(answerTo(popup)) || tap("Close");
}

std::string Autoplayer::answerTo(const std::string& popup) const {
    if (popup == "SelectAnimalPopupView") return bestAnimal();
    if (popup == "DailyTasksPopup") return "Claim";
    if (popup == "DailyDoublePopup" && Utility::IsNetworkReachable()) return "WatchAd";
    if (popup == "LTBExtendPopUp" && wantsMoreMusic()) return "Submit";
    return std::ranges::count(WELCOME_POPUPS, popup) > 0 ? "Submit" : "Close";
}

std::string Autoplayer::bestAnimal() const {
    const auto cardsForSlot = [this](const AnimalsSettingsData& animal) {
        // Animals of other slots rank at -1, below any count of zero or more. With counts 3 and 7
        // for the current slot, the 7 wins; a tie goes to the earlier entry. The list must not be
        // empty, as the result is dereferenced.
        return animal.SlotId == _model.CurrentSlotActivationId ? animal.TotalCardsNumber() : -1;
    };
    return "Animal_" + std::to_string(std::ranges::max_element(_model.AnimalsSettings, {}, cardsForSlot)->Id);
}

// A tap beside the cards turns the next one.
bool Autoplayer::turnCard() {
    const PixelSize screen = _game.Engine().ScreenSize();
    _finger.Tap(Vec2{static_cast<float>(screen.Width) * 0.02F, static_cast<float>(screen.Height) * 0.5F});
    return true;
}
