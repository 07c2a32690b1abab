/*
 * Turns a slot's charge into the fill, fade and colours of its dial and rays. The setters return
 * the view so that they can be chained, and both lean on _state, the charged flag from the last
 * SetChargeStatus call.
 */
#include "slots/ingame/charger_view.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/widgets/image.h"
#include "shell/kit/look.h"

namespace {

constexpr Color CHARGED_COLOR = Color::Hex(0xffa81f);
constexpr Color UNCHARGED_COLOR = Palette::CRYSTAL_SHADE;
constexpr Color CHARGED_RAY_COLOR = Color::Hex(0xffd21f).WithAlpha(0.75F);
constexpr Color UNCHARGED_RAY_COLOR = Palette::WHITE;
constexpr float RAYS_DEGREES_PER_SECOND = 28;

}  // namespace

ChargerView& ChargerView::SetFillAmount(float fillAmount) {
    const bool hasCharge = fillAmount > 0;
    Object().SetActive(hasCharge);
    Dial->Object().SetActive(hasCharge);
    // Each bar covers half the circle, so a charge of 0.6 fills 0.3 of each.
    for (Image* bar : ProgressBars) bar->FillAmount = fillAmount * 0.5F;

    // A full charge glows until it has all but run out.
    Object().Alpha = std::clamp(_state ? 8 * fillAmount : fillAmount, 0.F, 1.F);
    return *this;
}

ChargerView& ChargerView::SetChargeStatus(bool charged) {
    Particles->Object().SetActive(charged);
    // Compared with the old _state, so the dial plays once when the charge fills up, not on every
    // call. _state must therefore be updated after this.
    if (charged && !_state) Dial->Play("OnCharge");
    for (Image* bar : ProgressBars) bar->Tint = charged ? CHARGED_COLOR : UNCHARGED_COLOR;
    for (Image* ray : Rays) ray->Tint = charged ? CHARGED_RAY_COLOR : UNCHARGED_RAY_COLOR;
    _state = charged;
    return *this;
}

void ChargerView::OnUpdate(float deltaTime) {
    for (Image* ray : Rays) {
        float& angle = ray->Object().Rotation;
        // Wrapped at 360 so that the angle stays small however long the rays turn.
        angle = std::fmod(angle + deltaTime * RAYS_DEGREES_PER_SECOND, 360.F);
    }
}
