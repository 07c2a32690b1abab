/*
 * Opens a card on its first tap: sound, turn and glow come first, then the reward through the
 * virtual `GetReward`.
 */
#include "shell/cards/card_view.h"

#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "shell/audio/audio_manager.h"

void CardView::onCardPressed() {
    // Sets the flag and tests its old value in one step, so further taps do nothing.
    if (std::exchange(IsOpened, true)) return;
    PlaySoundEffect(Sounds::CARD_OPEN);
    playOpenCardAnimation();
    OpenCardEffets->SetActive(true);
    GetReward();
}

void CardView::addListeners() {
    Control->OnClick.Add(*this, &CardView::onCardPressed);
}

void CardView::removeListeners() {
    Control->OnClick.Clear();
}

void CardView::playOpenCardAnimation() {
    Motion->Play("CardRevert");
}
