/*
 * Looks for states the running game should never be in and throws a DriverError at the first one
 * found. The amounts are read from the live model, the texts from the screen objects handed in,
 * and the record check repairs a copy of the current state and compares it with the original.
 * Nothing is kept between calls, so the three checks do not depend on each other's order.
 */
#include "playtest/monkey/soundness.h"

#include <fmt/core.h>

#include <cmath>

#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "core/save/game_state_repair.h"
#include "platform/formats/json.h"
#include "playtest/driver.h"

namespace {

void requireAmount(std::string_view name, double amount) {
    // NaN needs the isfinite test, because NaN < 0 is false. Zero passes.
    if (!std::isfinite(amount) || amount < 0) throw DriverError(fmt::format("{} is {}", name, amount));
}

void requireAmount(std::string_view name, Big::BigDouble amount) {
    // Sign and finiteness are judged by the numerator alone, which is also the figure that the
    // message quotes.
    requireAmount(name, amount.Numerator());
}

void requireSoundSlot(const SlotModel& slot) {
    requireAmount("a slot's waiting income", slot.SoftValue);
    requireAmount("a slot's number of units", slot.NumUnits);
    requireAmount("a slot's time into its cycle", slot.CurrentTime);
    requireAmount("a slot's shop multiplier", slot.ProfitShopBonusMultiplierBD);
}

bool holdsPlaceholder(std::string_view text) {
    // The closing bracket is sought only from the first opening one on, so "<3" and "a > b < c"
    // pass while "<name>" is caught.
    const std::size_t opening = text.find('<');
    return opening != std::string_view::npos && text.find('>', opening) != std::string_view::npos;
}

bool holdsNonNumber(std::string_view text) {
    return text.find("NaN") != std::string_view::npos || text.find("Infinity") != std::string_view::npos;
}

}  // namespace

void RequireSoundAmounts() {
    // Instance is asked for only once Exists has said yes, so the order of the two tests matters.
    if (!Game::Exists() || !Game::Instance().Model->IslocalDataLoaded) return;
    const GameModel& model = *Game::Instance().Model;
    requireAmount("the number of coins", model.SoftCurrency());
    requireAmount("the number of crystals", model.HardValue());
    requireAmount("the number of hearts", model.ResetValue());
    requireAmount("the number of packages", model.GachaPackages);
    requireAmount("the experience", model.PlayerXP());
    requireAmount("the run's earnings", model.SoftValueOverall);
    requireAmount("the idle income", model.IdleIncomeSpeed());
    requireAmount("the prestige's payout", model.CurrentResetCurrencyIncome());
    requireAmount("the candy rain's earnings", model.ShortTimeBonusProfit);
    for (const SlotModel& slot : model.Slots) requireSoundSlot(slot);
    for (const auto& animal : model.AnimalsSettings) requireAmount("a number of cards", animal.NumCards);
    for (const DailyTask& task : model.DailyTasks) requireAmount("a task's progress", task.ValueCurrent);
}

void RequireSoundTexts(const std::vector<ScreenObject>& screen) {
    for (const ScreenObject& object : screen) {
        if (object.Text && (holdsPlaceholder(*object.Text) || holdsNonNumber(*object.Text)))
            throw DriverError(fmt::format("the screen shows \"{}\"", *object.Text));
    }
}

void RequireRecordNeedsNoRepair(Driver& game) {
    const GameState state = game.State();
    GameState repaired = state;
    // The repair gets the copy, so that state still holds what a save would write.
    RepairGameState(repaired, game.Model());
    if (repaired == state) return;

    const Value written = ToValue(state), loaded = ToValue(repaired);
    // The comparison above tells only that something differs. Printing field by field finds the
    // first name to report, with its value before and after.
    for (const std::string& name : written.Names()) {
        const std::string before = Json::Print(written[name]), after = Json::Print(loaded[name]);
        if (before != after) throw DriverError(fmt::format("{} {} would load as {}", name, before, after));
    }
}
