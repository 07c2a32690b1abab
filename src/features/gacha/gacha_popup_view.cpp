/*
 * Runs the opening of a package: draws the cards into the model, deals a view for each and lets
 * the player turn them. _cards and GameModel::PackageCards share one order, so an index names the
 * same card in both. Taps on cards, background clicks and forced turning all go through
 * onTapPerformed(), which marks the card as paid and shows the submit button after the last.
 */
#include "features/gacha/gacha_popup_view.h"

#include <algorithm>
#include <utility>

#include "core/model/game_model.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweener.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "platform/system/log.h"
#include "shell/cards/currency_card_view.h"
#include "shell/cards/reward_view.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "slots/animals/animal_card_view.h"

namespace {

constexpr float SHIFT_DISTANCE = 2000;
constexpr float SHIFT_SECONDS = 0.3F;
constexpr float HURRIED_SPEED = 4;
constexpr int FLYING_PIECES = 6;

CardView& makeCardView(const PackageCard& card, GameObject& container) {
    if (card.IsAnimal()) {
        auto& view = *Instantiate("AnimalCard", container)->Get<AnimalCardView>();
        view.Init(card.AnimalId);
        return view;
    }
    auto& view = *Instantiate("CurrencyCard", container)->Get<CurrencyCardView>();
    view.Init(card.RewardType, card.Amount);
    return view;
}

}  // namespace

void GachaPopupView::ShowMessage() {
    clearCards();
    // Has to follow clearCards(), because turning the last leftover card shows the submit button.
    setSubmitShown(false);
    Model().PackageCards = _draw.Draw(Model());
    for (std::size_t i = 0; i < CardContainers.size(); ++i) dealCard(i);

    Motion->Speed = 1;
    Motion->Play("ShowUp");
    show();
    View().ShowDashboard();
}

void GachaPopupView::dealCard(std::size_t index) {
    CardView& card = makeCardView(Model().PackageCards[index], *CardContainers[index]);
    card.Control->OnClick.Add(*this, [this, index] { onTapPerformed(index); });
    _cards.push_back(&card);
}

void GachaPopupView::OnUpdate(float deltaTime) {
    // Read before the updates below. If a popup above closes on this Back press, _shiftedUp is
    // still true here, so the package does not leave on the same press; the second test covers a
    // popup that has opened by this update.
    const bool leaves = Input::Get().IsBackUnclaimed() && !_shiftedUp && SubmitButtonContainerGO->IsActive();
    PopUpView::OnUpdate(deltaTime);
    View().PopUpContainerView->IsAnyDisplayed() ? ShiftUp() : ShiftDown();
    if (leaves && !_shiftedUp) onSubmitPressed();
}

// A tap during the unwrapping hurries it, rather than turning a card that cannot be seen yet.
void GachaPopupView::onPopupBackgroundClicked() {
    if (_shiftedUp) return;
    // Below 1 the dealing still runs. The hurried speed lasts until ShowMessage() sets it back to
    // 1.
    if (Motion->NormalizedTime() < 1) {
        Motion->Speed = HURRIED_SPEED;
    } else {
        onOutsideCardClick();
    }
}

void GachaPopupView::onOutsideCardClick() {
    Log::Info("On Outside Card Click");
    turnNextCard();
}

// Runs before the card pays, so that a save which the payment sets off does not count it twice.
void GachaPopupView::onTapPerformed(std::size_t index) {
    std::vector<PackageCard>& cards = Model().PackageCards;
    cards[index].IsPaid = true;
    flyToCounter(cards[index], _cards[index]->Object());
    if (std::ranges::all_of(cards, &PackageCard::IsPaid)) ShowSubmitBtn();
}

void GachaPopupView::flyToCounter(const PackageCard& card, GameObject& from) {
    const auto fly = [&from](const CurrencyCounter& counter, const char* picture) {
        from.Add<RewardView>().SpawnParticles(from, *counter.Icon, FLYING_PIECES, {}, {}, picture);
    };
    if (card.RewardType == LotteryRewardTypes::MULTIPLY_COINS) fly(View().SoftCounter, "coin");
    if (card.RewardType == LotteryRewardTypes::MULTIPLY_LOVE) fly(View().ResetCounter, "heart");
    if (card.RewardType == LotteryRewardTypes::ADD_TO_GEMS) fly(View().HardCounter, "crystal");
}

bool GachaPopupView::turnNextCard() {
    const auto next = std::ranges::find(_cards, false, &CardView::IsOpened);
    if (next == _cards.end()) return false;
    // The card is pressed directly here and not by a click on its button, so the marking has to be
    // called as well.
    onTapPerformed(static_cast<std::size_t>(next - _cards.begin()));
    (*next)->onCardPressed();
    return true;
}

void GachaPopupView::clearCards() {
    // Relies on a pressed card counting as opened, which makes each pass find the next one until
    // none is left. Only then are the views destroyed.
    while (turnNextCard()) {
    }
    for (CardView* card : _cards) card->Object().Hidden().Destroy();
    _cards.clear();
    Model().PackageCards.clear();
}

void GachaPopupView::hide() {
    // Goes first, so that the remaining cards are turned while IsGachaActive is still set.
    clearCards();
    Model().IsGachaActive = false;
    View().HideGachaView();
    PopUpView::hide();
}

void GachaPopupView::setSubmitShown(bool shown) {
    SubmitButtonContainerGO->SetActive(shown);
    HintGO->SetActive(!shown);
}

void GachaPopupView::ShiftUp() {
    // Called at every update while another popup is displayed, but slides only when the flag
    // changes. IsOpen() is tested first, so a closed popup does not set the flag.
    if (IsOpen() && !std::exchange(_shiftedUp, true)) slideTo(SHIFT_DISTANCE);
}

void GachaPopupView::ShiftDown() {
    if (std::exchange(_shiftedUp, false)) slideTo(0);
}

void GachaPopupView::slideTo(float y) {
    // A slide still running the other way would otherwise compete for the same Y.
    Tweener::Cancel(Object());
    Tweener::MoveY(Object(), y, SHIFT_SECONDS).With(Ease::OutCubic);
}
