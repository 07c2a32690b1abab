#pragma once

#include "shell/popups/pop_up_view.h"

class Templates;
class ValueText;

// Greets a returning player with the income that waits in the slots, to be collected or doubled by an ad.
// Without the ad's button and figure it is the popup that shows the doubled income afterwards.
class DailyDoublePopupView : public PopUpView {
public:
    // When the template's stamp lands.
    static constexpr float STAMP_DELAY = 1.3F;

    void ShowMessage() override;

    ValueText* SoftCurrency = nullptr;
    ValueText* DoubleSoftCurrency = nullptr;
    Button* ShowAds = nullptr;
    GameObject* ShowAdsCaptionGO = nullptr;  // its icon and words, and in their place while no ad is ready
    GameObject* NoAdGO = nullptr;

protected:
    void OnUpdate(float deltaTime) override;
    void addListeners() override;
    void removeListeners() override;
    void onSubmitPressed() override;
    void onClosePressed() override;

private:
    static void drawPackageForAd(bool isGuaranteed);
    static Routine playStampSound();
};

void RegisterDailyDoubleTemplates(Templates& templates);
