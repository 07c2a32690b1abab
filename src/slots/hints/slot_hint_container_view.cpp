#include "slots/hints/slot_hint_container_view.h"

#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "slots/hints/slot_hint_view.h"

namespace {

constexpr std::size_t MAX_HINTS = 3;
constexpr float HINT_PITCH = 82;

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

SlotHintView* SlotHintContainerView::makeHint(std::string_view templateName) {
    GameObject* toast = Instantiate(templateName, Object());
    SlotHintView* hint = toast ? toast->Get<SlotHintView>() : nullptr;
    if (hint) StartRoutine(showHint(hint));
    return hint;
}

Routine SlotHintContainerView::showHint(SlotHintView* hint) {
    co_await NextFrame();
    for (std::size_t row = _hints.size(); const Handle<SlotHintView>& older : _hints) {
        const float y = -HINT_PITCH * static_cast<float>(row--);
        if (older) Tweener::MoveY(older->Object(), y, 0.2F).With(Ease::OutCubic);
    }
    hint->Show();
    _hints.emplace_back(hint);
    if (_hints.size() <= MAX_HINTS) co_return;

    if (_hints.front()) _hints.front()->DestroyGO();
    _hints.erase(_hints.begin());
}
