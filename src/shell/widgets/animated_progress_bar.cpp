/*
 * Moves a bar's fill by tween, keeping the requested value apart from the one on show.
 */
#include "shell/widgets/animated_progress_bar.h"

#include "engine/motion/tweener.h"
#include "engine/widgets/image.h"

void AnimatedProgressBar::SetFillAmount(float amount) {
    Tweener::Value(Object(), _fillAmount, amount, FillDuration, [this](float shown) {
        SetProgress(shown);
    }).Delayed(Delay);
    // Set only after the old value has served as the tween's start. FillAmount() thus gives the
    // target while the bar still moves.
    _fillAmount = amount;
}

void AnimatedProgressBar::SetProgress(float amount) {
    _bar.FillAmount = amount;
}

void AnimatedProgressBar::JumpTo(float amount) {
    Tweener::Cancel(Object());
    _fillAmount = amount;
    SetProgress(amount);
}
