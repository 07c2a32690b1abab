#pragma once

#include "shell/popups/pop_up_view.h"

class ValueText;

// Both popups of the prestige: the offer, which starts it for free or for an ad, and the result, where the
// hearts are taken or doubled. The parts that a template hands over decide which of the two it is.
class ResetAdsPopup : public PopUpView {
public:
    static constexpr float STAMP_TIME = 1.3F;

    void ShowMessage() override;

    ValueText* ResetCurrency = nullptr;
    GameObject* ImgVIPBadge = nullptr;

    // The offer's parts.
    Button* SubmitAdsFree = nullptr;
    GameObject* MessageAdsFreeGO = nullptr;
    GameObject* TimeCounterGO = nullptr;
    ValueText* TimeCounter = nullptr;

    // The result's parts.
    Button* DoubleResetIncome = nullptr;
    ValueText* DoubleResetCurrency = nullptr;

protected:
    void OnUpdate(float deltaTime) override;
    void addListeners() override;
    void removeListeners() override;
    void onSubmitPressed() override;
    void onClosePressed() override;

private:
    bool isResult() const { return DoubleResetIncome != nullptr; }
    void refresh() const;
    void onSubmitAdsFreePressed();
    void onResetPressed();
    void onDoubleIncome();
    static Routine playStampSound();
};
