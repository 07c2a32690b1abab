/*
 * Shows the number of invited friends and the bonus they bring, and sends invitations. showBoost()
 * runs at opening and at every update, so the popup follows the doubling in the model as it starts
 * and ends. Answers to invitations arrive later through _answers, which is told to drop them when
 * the player logs out.
 */
#include "features/friends/invite_friends_popup_view.h"

#include <utility>

#include "core/events/analytics_events.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "platform/system/log.h"
#include "services/outside_services.h"
#include "shell/localization/text_localization.h"
#include "shell/widgets/value_text.h"

double InviteFriendsPopupView::TimeLeft() {
    return GameRules::FriendsBoostModifierMaxTime - Model().FriendsBoostModifierCurrentTime;
}

void InviteFriendsPopupView::ShowMessage() {
    TmpFriendsNumber->SetInteger(Model().FriendsInvitedNum);
    showBoost();
    show();
}

// Invitations still on their way were sent for the player who has just left.
void InviteFriendsPopupView::OnStart() {
    PopUpView::OnStart();
    Listen(GameEvents::FACEBOOK_LOGGED_OUT, [this] { _answers.Drop(); });
}

void InviteFriendsPopupView::OnUpdate(float deltaTime) {
    PopUpView::OnUpdate(deltaTime);
    showBoost();
}

void InviteFriendsPopupView::showBoost() {
    const bool isDoubled = Model().IsFriendsBoostModifier;
    const double factor = isDoubled ? GameRules::FriendsBoostModifier : 1;
    TmpIncomeBoost->SetDecimal(
        static_cast<float>(GameRules::BoostPerFriend * Model().FriendsInvitedNum * factor));

    // The fraction is cut off, so 59.9 shows as 59, and the text is rebuilt only when the whole
    // second changes. The field's first value of -1 differs from any time still left, so the first
    // call refreshes too.
    const int seconds = static_cast<int>(TimeLeft());
    if (std::exchange(_secondsShown, seconds) != seconds) TmpBoostIncreased->Refresh();
    TmpBoostIncreased->Object().SetActive(isDoubled);
    TmpIncreaseBoost->SetActive(!isDoubled);
    BtnDouble->Object().SetActive(!isDoubled);
    Submit->Object().Position.X = isDoubled ? SUBMIT_X_ALONE : SUBMIT_X_BESIDE_OFFER;
}

void InviteFriendsPopupView::onSubmitPressed() {
    OutsideServices::Get().Social.RequestFriends(
        "Discover cute animals and manage your Zummerby!",
        _answers.Expect([this](const auto& result) { onInvitationsAnswered(result); }));
}

void InviteFriendsPopupView::onInvitationsAnswered(const SocialNetwork::FriendRequestResult& result) {
    // Cancelling or failing leaves the popup as it is and the count unchanged.
    if (result.IsCancelled) return;
    if (!result.Error.empty()) return Log::Error("Inviting friends failed: {}", result.Error);
    // The player may have closed the popup before the answer came. If still open it is closed
    // first, and the last broadcast asks for it anew, since only ShowMessage() writes the number
    // of friends.
    if (IsOpen()) hide();
    Model().FriendsInvitedNum += static_cast<int>(result.Recipients.size());
    Broadcast(AnalyticsEvents::FRIENDS_ADDED);
    Broadcast(PopupEvents::SHOW_INVITE_FRIENDS_POPUP);
}
