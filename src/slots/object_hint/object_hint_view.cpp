/*
 * Shows a hint's plate while the room is at rest, deciding afresh on each update, and builds the
 * hint with its text and optional timer.
 */
#include "slots/object_hint/object_hint_view.h"

#include "core/model/game_model.h"
#include "engine/widgets/layout.h"
#include "shell/kit/elements.h"

void ObjectHintView::OnUpdate(float /*deltaTime*/) {
    // Only the plate is switched, so the view itself stays active and can bring it back.
    HintBkg->SetActive(isWanted());
    if (TimerTxt) TimerTxt->SetTime(Model().HotOfferTimeLeft);
}

bool ObjectHintView::isWanted() const {
    const GameModel& model = Model();
    if (_isClockHint && model.CurrentTutorialStep < TutorialSteps::TimeSkip) return false;
    return !(model.IsShortTermBonusActive || model.IsEditModeActive || model.IsResetSlotsModeActive ||
             model.IsPopupDisplayed);
}

ObjectHintView& AddObjectHint(GameObject& parent, Vec2 at, std::string_view key) {
    constexpr Vec2 LINE{300, 38};
    constexpr TextStyle STYLE = TextStyles::FIGURE.Sized(30);
    auto& view = AddObject(parent, {at}).Add<ObjectHintView>(key);

    // Hidden until the first update has decided whether it is wanted.
    GameObject& plate = view.Object().AddChild("ObjectHint").Hidden();
    // A single column puts the timer below the text.
    plate.Add<Layout>(Layout::Rules{.Columns = 1, .Padding = {22, 9}});
    plate.Add<Image>(PlatePicture({Palette::PANEL, 26, 5}));
    view.HintBkg = &plate;

    AddLabel(plate, {{}, LINE, "Hint"}, STYLE, key);
    // Other hints keep a null TimerTxt, which OnUpdate checks for.
    if (key == ObjectHintView::OFFER_KEY)
        view.TimerTxt = &AddValue(plate, {{}, LINE, "Timer"}, STYLE.Colored(Palette::HEART_SHADE));
    return view;
}
