#include <algorithm>

#include "core/balance/checks/balance_inspector.h"
#include "core/balance/shop_item_types.h"

namespace {

// What the player is told to save before being sent to the shop.
constexpr double AUTOMATION_BUDGET = 700;

// Whether the item is what the step asks the player to buy, and is on offer then.
bool servesStep(const ShopBonusesData& item, TutorialSteps step) {
    if (step == TutorialSteps::ShopSoft_SoftItem) {
        return item.Type == ShopItemTypes::AUTOMATE && item.SlotId == 0 && item.SoftCost > 0 &&
               item.SoftCost <= AUTOMATION_BUDGET;
    }
    if (step == TutorialSteps::ShopTimeSkip_TimeSkip) {
        return item.Type == ShopItemTypes::TIME_REWIND_4_FREE && item.IsFree && item.HardCost > 0 &&
               !item.HideOnTutorial;
    }
    // Right after a prestige no slot is active.
    return item.ResetCost > 0 && item.AffectsAll;
}

void checkPointedItem(BalanceInspector& in, const TutorialSettingsData& row) {
    const auto step = static_cast<TutorialSteps>(row.StepId);
    if (step != TutorialSteps::ShopSoft_SoftItem && step != TutorialSteps::ShopTimeSkip_TimeSkip &&
        step != TutorialSteps::ShopReset_ResetItem) {
        return;
    }
    const auto completesStep = [&](const ShopBonusesData& item) {
        return row.PointedObjectName == "ShopItem_" + std::to_string(item.Id) && servesStep(item, step);
    };
    in.Require(std::ranges::any_of(in.Tables.ShopBonuses, completesStep),
               "PointedObjectName must be the card of a shop item that completes the step");
}

}  // namespace

void CheckTutorialTables(BalanceInspector& in) {
    in.EachRow(in.Tables.TutorialSettings, [&](const TutorialSettingsData& row, std::size_t index) {
        if (index >= TUTORIAL_STEPS.size()) return;

        const int expected = static_cast<int>(TUTORIAL_STEPS[index]);
        in.Require(row.StepId == expected, "StepId must be " + std::to_string(expected));
        in.Require(row.PointedObjectName.empty() || !row.HandAnimation.empty(),
                   "the hand needs a HandAnimation");
        in.RequireText(row.Description);
        checkPointedItem(in, row);
    });
    in.RequireRows(TUTORIAL_STEPS.size());
}
