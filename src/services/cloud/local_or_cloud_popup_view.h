#pragma once

#include <cstdint>

#include "shell/popups/pop_up_view.h"

class Templates;
class ValueText;

// Shows the progress on this device beside that in the cloud, for the player to pick one. Either choice is
// confirmed in a further popup; closing changes neither.
class LocalOrCloudPopupView : public PopUpView {
public:
    // One of the two columns.
    struct Side {
        void Show(double timePlayed, std::uint32_t level, int animalsDiscovered) const;
        void ShowNothing() const;

        ValueText* TxtTimePlayed = nullptr;
        Localization::TextLocalization* TxtLevel = nullptr;
        ValueText* TxtUnits = nullptr;
        Button* BtnChoose = nullptr;
    };

    void ShowMessage() override;

    Side Local;
    Side Cloud;

protected:
    void addListeners() override;
    void removeListeners() override;
    void onPopupBackgroundClicked() override {}

private:
    void showCloudSide() const;
    void onChooseLocal();
    void onChooseCloud();
};

void RegisterCloudTemplates(Templates& templates);
