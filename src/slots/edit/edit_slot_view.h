#pragma once

#include "core/game.h"
#include "core/model/edit_multiplier_mode.h"

class Image;
class SlotModel;
class SwipeHold;
class ValueText;

// A slot's panel in edit mode: its animal, its units, the way to the next milestone, and the button that buys
// more. Prices are dear to work out, so it refreshes only when it comes into view or something was bought.
class EditSlotView : public ViewBase<Game> {
public:
    explicit EditSlotView(int id) : Id(id) {}

    void Init(int animalId);

    const int Id;
    GameObject* AnimaIconContainerGO = nullptr;
    ValueText* UnitsNumber = nullptr;
    Image* SlotLevelProgress = nullptr;
    SwipeHold* BuyNextItem = nullptr;
    GameObject* CoinGO = nullptr;
    ValueText* NextUnitCost = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { updateSlot(); }

private:
    void onBuyNextItemPressed();
    void updateSlot();

    // These show the price, and tell whether the player can pay it.
    bool showFixedPrice(const SlotModel& slot);
    bool showMaxPrice(const SlotModel& slot);

    EditMultiplierMode _editMode = EditMultiplierMode::one;
};
