/*
 * Computes the easing curves. The ends are pinned first, then the In curves come from formulas and
 * the Out curves from mirroring them.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

float Eased(Ease ease, float progress) {
    constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;
    constexpr float OVERSHOOT = 1.70158F;
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;

    const float t = progress;
    // Runs the In curve backwards and upside down: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto mirrored = [t](Ease in) { return 1 - Eased(in, 1 - t); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * QUARTER_TURN);
        case Ease::OutSine: return mirrored(Ease::InSine);
        case Ease::InOutSine: return (1 - std::cos(2 * t * QUARTER_TURN)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return mirrored(Ease::InQuad);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return mirrored(Ease::InCubic);
        // The formula gives about 0.001 at 0; the early return makes that an exact 0.
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return mirrored(Ease::InCirc);
        // Dips below 0 first, about -0.088 at 0.5, so OutBack rises to about 1.088 there. Callers
        // must bear values outside 0 to 1.
        case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Ease::OutBack: return mirrored(Ease::InBack);
        case Ease::Step: return 0;
    }
    return t;
}
