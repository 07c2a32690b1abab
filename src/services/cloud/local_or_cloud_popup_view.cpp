/*
 * Fills the two columns of the save choice and passes the player's pick on to a confirmation
 * popup. ShowMessage writes both sides before the popup is shown: the local one straight from the
 * running model, the cloud one from a repaired copy of the downloaded state, or blank when there
 * is none. The two buttons are wired while the listeners are attached, and neither handler touches
 * a save itself.
 */
#include "services/cloud/local_or_cloud_popup_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "core/save/game_state_repair.h"
#include "core/utility.h"
#include "engine/widgets/button.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"
#include "shell/widgets/value_text.h"

void LocalOrCloudPopupView::Side::Show(double timePlayed, std::uint32_t level, int animalsDiscovered) const {
    TxtTimePlayed->SetText(Utility::SecondsToString(timePlayed));
    TxtUnits->SetText(fmt::format("{}/{}", animalsDiscovered, Model().AnimalsSettings.size()));
    // The level is captured by value because the text keeps this function after Show has returned.
    // It appends the number to the localized word, so "Level" and 12 become "Level 12".
    TxtLevel->PostProcessText = [level](const std::string& text) {
        return fmt::format("{} {}", text, level);
    };
    TxtLevel->Refresh();
}

void LocalOrCloudPopupView::Side::ShowNothing() const {
    TxtTimePlayed->SetText({});
    TxtUnits->SetText({});
    // Without this reset the column would go on showing the level from an earlier Show.
    TxtLevel->PostProcessText = nullptr;
    TxtLevel->Refresh();
}

void LocalOrCloudPopupView::ShowMessage() {
    const GameModel& model = Model();
    Local.Show(model.TotalTimePlayed, model.PlayerLevel, model.AnimalsDiscovered());
    showCloudSide();
    show();
}

// As it would be once loaded: the record comes from outside, and may hold anything.
void LocalOrCloudPopupView::showCloudSide() const {
    if (!Model().CloudGameState) return Cloud.ShowNothing();
    // The repair works on a copy, so the state kept in the model stays as it was downloaded.
    GameState copy = *Model().CloudGameState;
    RepairGameState(copy, Model());
    const auto discovered = std::ranges::count(copy.Animals, true, &AnimalState::IsDiscovered);
    Cloud.Show(copy.TotalTimePlayed, copy.PlayerLevel, static_cast<int>(discovered));
}

void LocalOrCloudPopupView::addListeners() {
    PopUpView::addListeners();
    Local.BtnChoose->OnClick.Add(*this, &LocalOrCloudPopupView::onChooseLocal);
    Cloud.BtnChoose->OnClick.Add(*this, &LocalOrCloudPopupView::onChooseCloud);
}

void LocalOrCloudPopupView::removeListeners() {
    PopUpView::removeListeners();
    Local.BtnChoose->OnClick.Remove(*this);
    Cloud.BtnChoose->OnClick.Remove(*this);
}

void LocalOrCloudPopupView::onChooseLocal() {
    onSubmitPressed();
    View().ShowSyncConfirmLocalPopup();
}

void LocalOrCloudPopupView::onChooseCloud() {
    onSubmitPressed();
    View().ShowSyncConfirmCloudPopup();
}
