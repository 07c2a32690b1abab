#pragma once

#include "shell/popups/pop_up_view.h"

class ValueText;

// Explains the idle income, and lists the bonuses that raise it just now.
class IdleIncomeHintPopupView : public PopUpView {
public:
    void ShowMessage() override;

    // Each figure's parent is its line of the list.
    GameObject* BonusesGO = nullptr;
    ValueText* LongTermBoost = nullptr;
    ValueText* IdleIncomeBonusMultiplier = nullptr;
    ValueText* SubscriptionMultiplier = nullptr;

private:
    void listBonuses() const;
};
