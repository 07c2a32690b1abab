#pragma once

#include "platform/services/social_network.h"
#include "services/pending_answers.h"
#include "shell/popups/pop_up_view.h"

class ValueText;

// Shows how many friends the player has invited and the income that they add, sends further invitations, and
// offers the ad that doubles the bonus.
class InviteFriendsPopupView : public PopUpView {
public:
    // The submit button stands beside the ad's button, or alone while the doubling runs.
    static constexpr float SUBMIT_X_BESIDE_OFFER = -170;
    static constexpr float SUBMIT_X_ALONE = 60;

    // Of the doubling, in seconds.
    static double TimeLeft();

    void ShowMessage() override;

    ValueText* TmpFriendsNumber = nullptr;
    ValueText* TmpIncomeBoost = nullptr;
    GameObject* TmpIncreaseBoost = nullptr;
    Localization::TextLocalization* TmpBoostIncreased = nullptr;
    Button* BtnDouble = nullptr;

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void onSubmitPressed() override;

private:
    void showBoost();
    void onInvitationsAnswered(const SocialNetwork::FriendRequestResult& result);

    int _secondsShown = -1;
    PendingAnswers _answers;
};
