/*
 * Fills a slot's edit panel from the model: units, milestone bar, price and whether the button may
 * be pressed. Everything passes through updateSlot, which runs when the panel is enabled, gets an
 * animal, or hears of bought units or a new multiplier.
 */
#include "slots/edit/edit_slot_view.h"

#include <string>

#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "engine/scene/templates.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/widgets/value_text.h"
#include "slots/edit/swipe_hold.h"

namespace {

constexpr Color AFFORDABLE_PRICE_COLOR{1, 1, 1};
constexpr Color UNAFFORDABLE_PRICE_COLOR{0.82F, 0.82F, 0.82F};

// The share of the way from the last milestone to the next; full once there is no next.
float milestoneProgress(const SlotModel& slot) {
    // Bonus units count here too. With milestones at 10 and 25, 16 units give (16 - 10) / (25 -
    // 10) = 0.4, and exactly 10 give 0, the start of the next stretch. The milestones must be in
    // ascending order.
    const int units = slot.NumUnits + slot.NumUnitsBonus;
    int last = 0;
    for (const UnitNuberBonusData& milestone : slot.UnitNumberBonuses) {
        if (units < milestone.UnitsNumber)
            return static_cast<float>(units - last) / static_cast<float>(milestone.UnitsNumber - last);
        last = milestone.UnitsNumber;
    }
    return 1;
}

}  // namespace

// The mode may change before this panel has ever been shown.
void EditSlotView::OnCreate() {
    // The slot id is ignored on purpose: each enabled panel checks its price against the same
    // coins, so a purchase elsewhere can change what this one may offer.
    Listen(SlotEvents::UNITS_ADDED, [this](int /*units*/, int /*slotId*/) { updateSlot(); });
    Listen(SlotEvents::EDIT_MULTIPLIER_CHANGED, [this](EditMultiplierMode mode) {
        _editMode = mode;
        updateSlot();
    });
}

void EditSlotView::OnStart() {
    BuyNextItem->OnPurchase.Add(*this, &EditSlotView::onBuyNextItemPressed);
}

void EditSlotView::Init(int animalId) {
    // Without this the new animal's icon would be added to the old one.
    AnimaIconContainerGO->DestroyChildren();
    Instantiate("edit_mode_unit_icon_" + std::to_string(animalId), *AnimaIconContainerGO);
    updateSlot();
}

void EditSlotView::onBuyNextItemPressed() {
    Controller().SlotController->addUnit(Id);
}

void EditSlotView::updateSlot() {
    // A disabled panel skips the work, and OnEnable catches up. The mode is stored before this
    // call, so a change made meanwhile isn't lost.
    if (!IsEnabled()) return;
    const SlotModel& slot = Model().Slots[Id];
    UnitsNumber->SetInteger(slot.NumUnits);
    SlotLevelProgress->FillAmount = milestoneProgress(slot);

    const bool isMax = _editMode == EditMultiplierMode::max;
    const bool affordable = isMax ? showMaxPrice(slot) : showFixedPrice(slot);
    // The coin goes only when MAX has no milestone left, since the price then gives way to a word.
    CoinGO->SetActive(!isMax || slot.NextMilestone());
    BuyNextItem->SetInteractable(affordable);
    NextUnitCost->Widget().Tint = affordable ? AFFORDABLE_PRICE_COLOR : UNAFFORDABLE_PRICE_COLOR;
}

bool EditSlotView::showFixedPrice(const SlotModel& slot) {
    // This is the price of the whole batch, so with ten selected the button stays off until all
    // ten can be paid.
    const Big::BigDouble price = slot.UnitsCost(static_cast<int>(_editMode)).Total;
    NextUnitCost->SetAmount(price);
    return Model().HasCoins(price);
}

bool EditSlotView::showMaxPrice(const SlotModel& slot) {
    const UnitNuberBonusData* milestone = slot.NextMilestone();
    if (!milestone) {
        NextUnitCost->SetText("MAX");
        return false;
    }
    // MAX buys towards the next milestone, not without limit. With 18 units and a milestone at 25
    // the gap is 7: coins for three show the cost of three, coins for seven the full price. Coins
    // for none show the price of a single unit, with the button off.
    const int gap = milestone->UnitsNumber - slot.NumUnits;
    const UnitsPrice price = slot.UnitsCost(gap);
    NextUnitCost->SetAmount(price.AffordableUnits == 0    ? slot.UnitsCost(1).Total
                            : price.AffordableUnits < gap ? price.AffordableCost
                                                          : price.Total);
    return price.AffordableUnits > 0;
}
