/*
 * Plays the main room: collects by swiping, runs errands by tapping buttons that lead elsewhere,
 * and charges pets that earn enough. Two kinds of deadline share the game clock: one for the next
 * collection and one for each errand button. One appraisal, made after the collection check,
 * serves both the errands and the charging of that move.
 */
#include <algorithm>
#include <vector>

#include "core/model/game_model.h"
#include "core/utility.h"
#include "playtest/autoplay/appraisal.h"
#include "playtest/autoplay/autoplayer.h"

namespace {

constexpr double SECONDS_BETWEEN_COLLECTIONS = 2.5;
constexpr double SECONDS_BETWEEN_ERRANDS = 10;  // with the same button
constexpr double SECONDS_BETWEEN_CANDY_RAINS = 180;
constexpr double SHARE_WORTH_CHARGING = 0.2;

std::string SlotName(int slotId) {
    return "Slot_" + std::to_string(slotId);
}

}  // namespace

bool Autoplayer::playInRoom() {
    if (_model.IsResetSlotsModeActive) return collect();
    if (_finger.Tap("Mouse") || _finger.Tap("QuickMouse")) return true;
    // Collection goes before errands once its time has come, so a run of errands cannot put it off
    // for long. The collect() at the end ignores the deadline and fills a move that has nothing
    // better to do.
    if (now() >= _nextCollection && collect()) return true;

    const Appraisal appraisal = Appraise();
    if (!_model.IsShortTermBonusActive && runErrand(appraisal)) return true;
    return charge(appraisal) || collect();
}

// One swipe over all the pets. In a prestige it sends them to the limousine.
bool Autoplayer::collect() {
    std::vector<Vec2> path;
    for (const SlotModel& slot : _model.Slots) {
        // Pets already marked as reset are left out, so in a prestige the path shrinks to those
        // still to be sent.
        if (!slot.Active || slot.IsReset) continue;
        if (const auto pixel = _finger.Aim(SlotName(slot.Id))) path.push_back(*pixel);
    }
    // Swipe() reads the first point of the path, so it must not get an empty one.
    if (path.empty()) return false;
    _finger.Swipe(path);
    _nextCollection = now() + SECONDS_BETWEEN_COLLECTIONS;
    return true;
}

bool Autoplayer::charge(const Appraisal& appraisal) {
    // Stops at the first pet that is tapped, so a move charges one at most. A pet bringing 0.25 of
    // the income qualifies, one bringing 0.15 does not.
    return std::ranges::any_of(_model.Slots, [&](const SlotModel& slot) {
        return !slot.IsCharged && appraisal.ShareOfIncome(slot.Id) >= SHARE_WORTH_CHARGING &&
               _finger.Tap(SlotName(slot.Id));
    });
}

bool Autoplayer::runErrand(const Appraisal& appraisal) {
    if (const auto pet = appraisal.Due(Purchase::Kind::Pet); pet && _finger.Tap(SlotName(pet->Id)))
        return true;

    const auto isPast = [this](TutorialSteps step) { return _model.CurrentTutorialStep > step; };
    const bool hasAds = Utility::IsNetworkReachable();
    // The order is the priority: the first wanted button that is past its deadline and can be
    // touched takes the move. Entries without an interval of their own get 10 seconds.
    const struct {
        std::string_view Button;
        bool IsWanted;
        double Interval = SECONDS_BETWEEN_ERRANDS;
    } errands[] = {
        {"LongTermBonusButton", isPast(TutorialSteps::LongTimeBonus) && wantsMoreMusic()},
        {"ExtendBonusButton", wantsMoreMusic()},
        {"Clock", hasAds && isPast(TutorialSteps::TimeSkip) && _model.IsTimeRewindRewardedActive},
        {"DailyRewardsButton", !_model.IsCurrentDailyRewardClaimed},
        {"DailyTasksButton", std::ranges::any_of(_model.DailyTasks, &DailyTask::IsCompleted)},
        {"ShopButton", nextWish(appraisal).has_value()},
        {"EditButton", appraisal.Due(Purchase::Kind::Units).has_value()},
        {"ResetButton", isPast(TutorialSteps::ShopReset_ResetItem) && appraisal.DoesPrestigePay()},
        {"ShortTermBonusButton", hasAds && isPast(TutorialSteps::ShortTimeBonus),
         SECONDS_BETWEEN_CANDY_RAINS},
    };
    return std::ranges::any_of(errands, [this](const auto& errand) {
        return errand.IsWanted && visit(errand.Button, errand.Interval);
    });
}

// The pause between visits gathers purchases into batches, and keeps a fruitless errand from taking all day.
bool Autoplayer::visit(std::string_view button, double secondsBetweenVisits) {
    // A button not seen before starts at 0, so its first visit need not wait. The keys are views
    // of string literals, which outlive the map; a view of a temporary string would dangle here.
    double& next = _nextVisits[button];
    // A failed tap leaves the deadline alone, so the button is tried again on the next move.
    if (now() < next || !_finger.Tap(button)) return false;
    next = now() + secondsBetweenVisits;
    return true;
}

bool Autoplayer::wantsMoreMusic() const {
    return Utility::IsNetworkReachable() &&
           _model.LongTermBonusDuration + _model.AdditionalLongTermBonusDuration <
               _model.MaxLongTermBonusDuration;
}
