/*
 * Entering buys at once, and OnUpdate takes over once the pointer has stayed for HOLD_TIME, buying
 * at intervals of at least DELAY_TIME. Leaving, or being disabled, clears the timers and the
 * repeat count.
 */
#include "slots/edit/swipe_hold.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "shell/audio/audio_manager.h"

namespace {

constexpr float HOLD_TIME = 0.4F;
constexpr float DELAY_TIME = 0.03F;
constexpr float MIN_PITCH = 1;
constexpr float MAX_PITCH = 1.4F;
constexpr float PITCH_STEP = 0.1F;

}  // namespace

void SwipeHold::OnPointerEnter() {
    showPressed(IsInteractable());
    if (IsInteractable()) onButtonPressed();
    _isPointerOver = true;
}

void SwipeHold::OnPointerExit() {
    showPressed(false);
    Particles->Stop();
    _isPointerOver = false;
    _heldTime = 0;
    _timeSincePurchase = 0;
    _repeats = 0;
}

void SwipeHold::OnUpdate(float deltaTime) {
    if (!_isPointerOver) return;
    if (!IsInteractable()) return Particles->Stop();
    _heldTime += deltaTime;
    if (_heldTime < HOLD_TIME) return;
    _timeSincePurchase += deltaTime;
    if (_timeSincePurchase < DELAY_TIME) return;
    onButtonPressed();
    ++_repeats;
    _timeSincePurchase = 0;
}

void SwipeHold::onButtonPressed() {
    // The purchase on entry isn't counted, so the first repeat still sounds at 1; the second gives
    // 1 + 0.1 * 1 = 1.1, and from the fifth on the pitch stays at 1.4.
    const float pitch = std::min(MIN_PITCH + PITCH_STEP * static_cast<float>(_repeats), MAX_PITCH);
    Panel->Play("SlotEditTap");
    if (!Particles->IsEmitting()) Particles->Play();
    AudioManager::Instance().PlaySound(Sounds::UNITS_BUY.Name, false, 1, pitch);
    OnPurchase.Invoke();
}
