#pragma once

#include <array>
#include <vector>

#include "features/gacha/package_draw.h"
#include "shell/popups/pop_up_view.h"

class CardView;

// The opening of a package: it deals three cards face down, and lets the player leave once all are turned.
// While any other popup is open it waits above the screen.
//
// No card is ever lost: those still face down are turned if the popup has to go, and every save counts them
// in (see `GameModel::PackageCards`).
class GachaPopupView : public PopUpView {
public:
    void ShowMessage() override;

    void ShowSubmitBtn() { setSubmitShown(true); }

    void ShiftUp();
    void ShiftDown();
    bool ShiftedUp() const { return _shiftedUp; }

    GameObject* SubmitButtonContainerGO = nullptr;
    GameObject* HintGO = nullptr;
    std::array<GameObject*, PackageDraw::MAX_ITEMS> CardContainers{};

protected:
    void OnUpdate(float deltaTime) override;
    void onPopupBackgroundClicked() override;
    void hide() override;

private:
    void onOutsideCardClick();
    void dealCard(std::size_t index);
    void onTapPerformed(std::size_t index);
    void flyToCounter(const PackageCard& card, GameObject& from);
    bool turnNextCard();
    void clearCards();
    void setSubmitShown(bool shown);
    void slideTo(float y);

    PackageDraw _draw;
    std::vector<CardView*> _cards;  // in the order of `GameModel::PackageCards`
    bool _shiftedUp = false;
};
