/*
 * Puts up a stretched backdrop with a spinning hourglass and a message, and takes it down again
 * once the frame times added up while it updates reach the limit.
 */
#include "shell/hud/hold_on_message_view.h"

#include "engine/input/pointer_target.h"
#include "shell/kit/effects.h"

void HoldOnMessageView::OnUpdate(float deltaTime) {
    constexpr float MAX_TIMER = 5;
    _currentTimer += deltaTime;
    if (_currentTimer < MAX_TIMER) return;
    // Reset before hiding, so that the showing after a timeout counts from zero instead of ending
    // at once.
    _currentTimer = 0;
    Object().SetActive(false);
}

GameObject& BuildHoldOnMessage(GameObject& canvas) {
    GameObject& root = canvas.AddChild("HoldOnMessage").Stretched().Hidden();
    root.Add<Image>("", Palette::BACKDROP);
    root.Add<PointerTarget>();
    root.Add<HoldOnMessageView>();

    GameObject& pill = AddPill(root, {{}, {720, 170}}).Object();
    PopIn(root.Add<Animator>().Add("ShowUp"), pill, 0.25F);
    MakeSpin(AddImage(pill, {{-255, 0}, {116, 116}}, "hourglass").Object(), 2);
    AddLabel(pill, {{60, 0}, {480, 120}, "Message"}, TextStyles::BODY.Sized(50), "HoldOn.Text");
    return root;
}
