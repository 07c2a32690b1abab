/*
 * Each request makes a hidden toast at once and leaves the rest to the showHint routine, which
 * shifts the older toasts, shows the new one and drops the oldest if there are too many. OnUpdate
 * places the whole stack, at its usual corner or in the shop's strip. _hints holds only handles,
 * so a toast that has left by itself remains there as an empty one until it is removed.
 */
#include "slots/hints/slot_hint_container_view.h"

#include <algorithm>
#include <cmath>

#include "core/model/game_model.h"
#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "shell/main_view/game_view.h"
#include "shop/screen/shop_view.h"
#include "slots/hints/slot_hint_view.h"

namespace {

constexpr std::size_t MAX_HINTS = 3;
constexpr float HINT_PITCH = 82;
constexpr float HINT_HEIGHT = 76;  // of its plate, which its icon outgrows a little
constexpr float STRIP_MARGIN = 2;  // pixels left above and below a toast in the shop's strip

}  // namespace

void SlotHintContainerView::ShowSlotHint(int animalId, const UnitNuberBonusData& milestone) {
    if (SlotHintView* hint = makeHint("SlotHint")) hint->SetMilestone(animalId, milestone);
}

void SlotHintContainerView::ShowCurrencyHint(std::string_view templateName, std::string_view message) {
    if (SlotHintView* hint = makeHint(templateName)) hint->SetMessage(message);
}

void SlotHintContainerView::ShowHint(std::string_view templateName) {
    makeHint(templateName);
}

void SlotHintContainerView::OnStart() {
    _home = Object().Position;
}

void SlotHintContainerView::OnUpdate(float /*deltaTime*/) {
    if (Model().IsShopActive) return keepAboveShopTabs();
    Object().Position = _home;
    Object().Zoom = 1;
}

void SlotHintContainerView::keepAboveShopTabs() {
    // The older ones would lie over the tabs.
    std::erase_if(_hints, [](const Handle<SlotHintView>& hint) { return !hint; });
    while (_hints.size() > 1) {
        _hints.front()->Object().Destroy();
        _hints.erase(_hints.begin());
    }
    const Rect strip = View().ShopView->ToastStrip();
    // The measured scale already includes this object's Zoom; dividing it out keeps the last
    // frame's shrinking from feeding into the new one.
    const float unitsToPixels = std::abs(Object().Place().ToScreen.AxisY.Y) / Object().Zoom;
    // With one pixel to a unit, a strip of 60 gives (60 - 4) / 76, about 0.74, and from 80 on the
    // toasts keep their full size.
    Object().Zoom = std::clamp((strip.Height() - 2 * STRIP_MARGIN) / (HINT_HEIGHT * unitsToPixels), 0.F, 1.F);
    Object().Position = _home;
    Object().SetScreenPosition({Object().ScreenPosition().X, strip.Centre().Y});
}

SlotHintView* SlotHintContainerView::makeHint(std::string_view templateName) {
    GameObject* toast = Instantiate(templateName, Object());
    SlotHintView* hint = toast ? toast->Get<SlotHintView>() : nullptr;
    if (hint) StartRoutine(showHint(hint));
    return hint;
}

Routine SlotHintContainerView::showHint(SlotHintView* hint) {
    // By the next frame the caller has filled in the text, which it does after makeHint returns.
    co_await NextFrame();
    if (Model().IsShopActive) {
        for (const Handle<SlotHintView>& older : _hints) {
            if (older) older->DestroyGO();
        }
        _hints.clear();
    }
    for (std::size_t row = _hints.size(); const Handle<SlotHintView>& older : _hints) {
        // The newest of the older toasts moves to -82, the one before it to -164, leaving row 0 to
        // the new one.
        const float y = -HINT_PITCH * static_cast<float>(row--);
        if (older) Tweener::MoveY(older->Object(), y, 0.2F).With(Ease::OutCubic);
    }
    hint->Show();
    _hints.emplace_back(hint);
    if (_hints.size() <= MAX_HINTS) co_return;

    if (_hints.front()) _hints.front()->DestroyGO();
    _hints.erase(_hints.begin());
}
