#pragma once

#include "shell/popups/pop_up_view.h"

class ValueText;

// Offers the long-term bonus: for an ad, or free while the tutorial is teaching it.
class LTBStartPopupView : public PopUpView {
public:
    void ShowMessage() override;

protected:
    void onSubmitPressed() override;
    void onClosePressed() override;
};

// What the two popups of a running bonus share: they count its time down, and closing one sets the jukebox
// playing.
class LTBRunningPopupView : public PopUpView {
public:
    void ShowMessage() override;

    ValueText* TimeRemain = nullptr;
    Image* TimeBar = nullptr;  // full at the longest that the bonus can last

protected:
    void OnUpdate(float deltaTime) override;
    void onClosePressed() override;
    virtual void refresh();
};

// Offers more time for another ad.
class LTBExtendPopupView : public LTBRunningPopupView {
protected:
    void refresh() override;
};

// Offers a reminder for when the bonus has run out.
class LTBNotifyPopupView : public LTBRunningPopupView {
protected:
    void onSubmitPressed() override;
    void onClosePressed() override;
};
