/*
 * Brings a loaded save record of whatever age or content into a state that setValues can copy into
 * the model without stopping halfway. Two passes change the same record in place: UpgradeGameState
 * turns older forms into the present one, then RepairGameState bounds numbers, shortens lists and
 * resets indexes. The order matters, because the repair reads the tutorial step in its present
 * spacing and the shop bonus from its present field. The model is only read here, for the sizes
 * and rows of its tables.
 */
#include "core/save/game_state_repair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "engine/engine.h"
#include "platform/files/settings.h"

namespace {

// Until this version the tutorial's steps counted 0, 1, 2 instead of 0, 10, 20.
constexpr int FIRST_VERSION_WITH_SPACED_STEPS = 493;
constexpr int STEP_SPACING = 10;
constexpr Big::BigDouble OVERFLOWED_SHOP_MULTIPLIER{1, 100};

constexpr int NO_INDEX = -1;

// Far beyond what play reaches, and far enough from the types' limits to be added to.
constexpr std::int32_t LARGEST_COUNT = 1'000'000'000;
// A double tells whole numbers apart up to 2^53, about 9e15, so adding 1 to 1e15 still counts.
constexpr double LARGEST_QUANTITY = 1e15;
constexpr double LONGEST_TIME = 1e9;
// With MOST_LEVELS_OWED added this is 1'001'000, so the sum in repairLevel cannot wrap.
constexpr std::uint32_t HIGHEST_LEVEL = 1'000'000;

// Levels are gained one a frame, each with its gift, so boundless experience would never be done with.
constexpr std::uint32_t MOST_LEVELS_OWED = 1000;

// Clamping happens in double, before the cast, so Number never receives a value beyond the bounds,
// and infinity ends at the nearer one. NaN is caught first because clamp would pass it through; it
// becomes 0 whatever the bounds are.
template <class Number>
void confine(Number& number, double lowest, double highest) {
    number = std::isnan(number) ? 0 : static_cast<Number>(std::clamp<double>(number, lowest, highest));
}

// NaN, zero and negative values all fail the comparison and become 1, which changes nothing in a
// product. Infinity becomes the largest float.
void repairMultiplier(float& multiplier) {
    multiplier = multiplier > 0 ? std::min(multiplier, std::numeric_limits<float>::max()) : 1;
}

void repairAmount(Big::BigDouble& amount) {
    amount = RepairedAmount(amount);
}

template <class Table>
bool isRowOf(const Table& table, int index) {
    return index >= 0 && index < std::ssize(table);
}

// Only shortens. A list with fewer entries than the model has is not padded, so the model keeps
// its own values for the rest.
template <class Item>
void dropBeyond(std::vector<Item>& list, std::size_t length) {
    list.resize(std::min(list.size(), length));
}

// The first of several equal ids stays, in its place: 3, 7, 3 becomes 3, 7 if both are known. The
// set is captured by reference because the algorithm may copy its predicate.
template <class IsKnown>
void keepEachKnownIdOnce(std::vector<std::int32_t>& ids, IsKnown isKnown) {
    std::set<std::int32_t> seen;
    std::erase_if(ids, [&](std::int32_t id) { return !seen.insert(id).second || !isKnown(id); });
}

void repairCounts(GameState& state) {
    for (auto* count :
         {&state.NumAppLaunces, &state.CurrentResetNumber, &state.Packages, &state.GachaPackagesOpened,
          &state.CurrentGachaPackagesOpend, &state.FriendsInvitedNum}) {
        confine(*count, 0, LARGEST_COUNT);
    }
    confine(state.CurrentGachaPackageBought, 0, LARGEST_COUNT);
    confine(state.MostSlotsUnlocked, 0, GameRules::NumSlots);
    confine(state.NumMaxActiveSlots, 0, GameRules::NumSlots);
}

void repairQuantities(GameState& state) {
    for (auto* amount :
         {&state.SoftValue, &state.SoftValueOverall, &state.ResetValue, &state.ResetValueOverall}) {
        repairAmount(*amount);
    }
    for (auto* quantity : {&state.HardValue, &state.NumSlotTapsOverall, &state.AdsWatched,
                           &state.AdditionalResetBonusPersent}) {
        confine(*quantity, 0, LARGEST_QUANTITY);
    }
    repairMultiplier(state.LongTermBonusMultiplier);
    repairMultiplier(state.PermanentBonusMultiplier);
}

// A countdown may be saved a frame past its end.
void repairTimes(GameState& state) {
    for (auto* time : {&state.HotOfferTimeLeft, &state.LongTermBonusDuration, &state.NextResetTime,
                       &state.CheckNotificationLTBTime, &state.CheckNotificationResetTime,
                       &state.FriendsBoostModifierCurrentTime}) {
        confine(*time, -LONGEST_TIME, LONGEST_TIME);
    }
    confine(state.TotalTimePlayed, 0, LONGEST_TIME);
    confine(state.FreeCrystalsCurrentTime, 0, LONGEST_TIME);
}

// A language without texts would show every key. The one chosen on this device comes next, then English.
void repairLocale(GameState& state) {
    using Localization::Language;
    if (Localization::HasTexts(state.Locale)) return;
    const std::optional<int> stored = Engine::Get().Host().Settings.GetInt(Localization::LOCALE_SETTING);
    // The device's setting may be missing, or may itself name a language without texts; both cases
    // end in English.
    const bool isStoredKnown = stored && Localization::HasTexts(Language{*stored});
    state.Locale = isStoredKnown ? Language{*stored} : Language::English;
}

void repairLevel(GameState& state, const GameModel& model) {
    // The level is confined first, since the limit on experience is taken from it: at level 12
    // that is GetLevelXP(1012).
    confine(state.PlayerLevel, 1, HIGHEST_LEVEL);
    confine(state.PlayerXP, 0, model.GetLevelXP(state.PlayerLevel + MOST_LEVELS_OWED));
    if (state.PlayerRank.empty()) state.PlayerRank = model.RankOfLevel(state.PlayerLevel);
}

// Finds the first step above the stored one and goes back by one: with steps 10, 20 and 30, 25
// gives 20 and 20 stays 20. The list must be ascending and start no higher than 0, or a stored 0
// would have no step to go back to.
std::int32_t lastStepUpTo(std::int32_t stored) {
    const auto next =
        std::ranges::upper_bound(TUTORIAL_STEPS, static_cast<TutorialSteps>(std::max(stored, 0)));
    return static_cast<std::int32_t>(*std::prev(next));
}

void repairAnimal(AnimalState& animal) {
    confine(animal.NumCards, 0, LARGEST_COUNT);
    repairMultiplier(animal.ProfitBonusMultiplier);
    repairMultiplier(animal.GachaBonusMultiplier);
}

// The result serves as a row number of AnimalsSettings, so a slot that no default animal claims
// gets row 0.
int defaultAnimalOf(int slotId, const GameModel& model) {
    for (const AnimalsSettingsData& animal : model.AnimalsSettings) {
        if (animal.IsDefault() && animal.SlotId == slotId) return animal.Id;
    }
    return 0;
}

void repairSlot(SlotState& slot, int slotId, const GameModel& model) {
    repairAmount(slot.SoftValue);
    repairAmount(slot.ProfitShopBonusMultiplierBD);
    confine(slot.NumUnits, 0, LARGEST_COUNT);
    for (auto* multiplier : {&slot.UnitNumberTimeBonusMultiplier, &slot.UnitNumberProfitBonusMultiplier,
                             &slot.UnitCostBonusMultiplier, &slot.TimeBonusMultiplier}) {
        repairMultiplier(*multiplier);
    }
    repairAnimal(slot.Animal);
    // For an active slot applyAnimals indexes the animals with this id, so it must be a real row.
    // An inactive slot may keep -1.
    if (!isRowOf(model.AnimalsSettings, slot.AnimalId)) {
        slot.AnimalId = slot.IsActive ? defaultAnimalOf(slotId, model) : NO_INDEX;
    }
}

void repairHome(GameState& state, const GameModel& model) {
    // applySlots and applyAnimals use positions in the record's lists as indexes into the model's,
    // so surplus entries must go before anything is copied.
    dropBeyond(state.Slots, model.Slots.size());
    for (int id = 0; id < std::ssize(state.Slots); ++id) repairSlot(state.Slots[id], id, model);
    dropBeyond(state.Animals, model.AnimalsSettings.size());
    for (AnimalState& animal : state.Animals) repairAnimal(animal);
}

void repairPurchases(GameState& state, const GameModel& model) {
    keepEachKnownIdOnce(state.UsedShopBonuses, [&](int id) { return model.FindShopItem(id) != nullptr; });
    keepEachKnownIdOnce(state.UsedHotOffers, [&](int id) { return isRowOf(model.HotOffers, id); });
    if (!isRowOf(model.HotOffers, state.CurrentHotOffer)) state.CurrentHotOffer = NO_INDEX;
}

void repairCalendar(GameState& state, const GameModel& model) {
    if (!isRowOf(model.DailyRewardTable, state.CurrentDailyReward)) state.CurrentDailyReward = 0;
    DailyRewardsAnimals& chosen = state.DailyRewardsAnimals;
    for (int cell = 0; cell < DailyRewardsAnimals::CELLS; ++cell) {
        if (!isRowOf(model.AnimalsSettings, chosen.GetAnimalId(cell)))
            chosen.SetAnimalId(DailyRewardsAnimals::NONE, cell);
    }
}

// A task that makes no sense leaves an empty place, which the game fills again.
void repairTasks(std::vector<DailyTask>& tasks, const GameModel& model) {
    // An empty list stays empty. Any other gets exactly DAILY_TASK_PLACES entries, cut short or
    // filled up with default tasks.
    if (!tasks.empty()) tasks.resize(DAILY_TASK_PLACES);
    for (DailyTask& task : tasks) {
        const bool isKnown = task.Type() == DailyTaskType::NotSet || IsDailyTaskKind(task.TaskTypeId);
        if (!isKnown || !isRowOf(model.AnimalsSettings, task.AnimalId)) task = {};
        repairAmount(task.ValueToComplete);
        repairAmount(task.ValueCurrent);
    }
}

}  // namespace

// Only the mantissa is replaced, so NaN with exponent 50 becomes 1 with exponent 50 and the order
// of magnitude survives.
Big::BigDouble RepairedAmount(Big::BigDouble amount) {
    return std::isnan(amount.Numerator()) ? Big::BigDouble::create(1, amount.Exponent()) : amount.Abs();
}

// Run this once per record. SaveVersion stays as it was, because setValues still tests it
// afterwards, so a second call would multiply the steps again.
void UpgradeGameState(GameState& state) {
    if (state.SaveVersion >= FIRST_VERSION_WITH_TASKS &&
        state.SaveVersion < FIRST_VERSION_WITH_SPACED_STEPS) {
        // Bounding before the multiplication keeps the product from overflowing. A stored step 3
        // becomes 30.
        confine(state.CurrentTutorilStep, 0, TUTORIAL_STEPS.size());
        state.CurrentTutorilStep *= STEP_SPACING;
    }
    for (SlotState& slot : state.Slots) {
        const double old = slot.ProfitShopBonusMultiplier;
        // 0 means that the present field already holds the bonus and must not be overwritten. An
        // infinite old value becomes 1 with exponent 100.
        if (old != 0) slot.ProfitShopBonusMultiplierBD = std::isinf(old) ? OVERFLOWED_SHOP_MULTIPLIER : old;
    }
}

void RepairGameState(GameState& state, const GameModel& model) {
    repairLocale(state);
    repairCounts(state);
    repairQuantities(state);
    repairTimes(state);
    repairLevel(state, model);
    state.CurrentTutorilStep = lastStepUpTo(state.CurrentTutorilStep);
    repairHome(state, model);
    repairPurchases(state, model);
    repairCalendar(state, model);
    repairTasks(state.DailyTasks, model);
}
