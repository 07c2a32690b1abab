#pragma once

#include "shell/popups/pop_up_view.h"

class ValueText;

// Offers a time skip for an ad, or counts down to the next one.
class SkipTimePopupView : public PopUpView {
public:
    void ShowMessage() override;

    GameObject* CountdownGO = nullptr;
    ValueText* TimeLeft = nullptr;
    GameObject* NoAdGO = nullptr;  // in place of the offer while no ad is ready

protected:
    void OnUpdate(float deltaTime) override;
    void onClosePressed() override;

private:
    void refresh() const;
};
