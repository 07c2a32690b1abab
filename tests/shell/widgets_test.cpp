/*
 * Checks three small widgets: the line break of a text, the timing of a reminder and a graphic
 * that lets touches through.
 */
#include "engine/input/pointer_target.h"
#include "shell/widgets/graphic_ignore_raycast.h"
#include "shell/widgets/multyline_text.h"
#include "shell/widgets/reminder_view.h"
#include "support/engine_test.h"

namespace {

using ShellWidgets = EngineTest;

TEST_F(ShellWidgets, ALongTextBreaksAtTheLastSpaceOfItsFirstThirteenCharacters) {
    auto& text = Canvas().AddChild().Add<MultylineText>(TextStyle{});
    // The first text is exactly 13 characters long and stays whole; the third has no space among
    // its first 13. The Cyrillic one breaks at its ninth character, which shows that characters
    // are counted and not bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"just thirteen", "just thirteen"},
        {"three small pets nap", "three small\npets nap"},
        {"unbreakablewordofmine too", "unbreakablewordofmine too"},
        {"три кота спят дома", "три кота\nспят дома"},
    };
    for (const auto& [value, shown] : cases) {
        text.SetMLText(value);
        EXPECT_EQ(text.Value(), shown);
    }
}

TEST_F(ShellWidgets, AReminderWaitsItsFirstDelayAndThenRepeats) {
    int reminders = 0;
    GameObject& object = Canvas().AddChild();
    auto& animator = object.Add<Animator>();
    animator.Add("Rest");
    animator.Add("Wave").At(0, [&reminders] { ++reminders; });
    // Due at 3, 4 and 5 seconds, so the count is 0 at 2.9 and 3 at 5.4.
    object.Add<ReminderView>("Wave", 3.F, 1.F);
    Wait(2.9);
    EXPECT_EQ(reminders, 0);
    Wait(2.5);
    EXPECT_EQ(reminders, 3);
}

TEST_F(ShellWidgets, AGraphicThatIgnoresRaycastsLetsATapThroughToWhatIsBehind) {
    const auto& behind = Canvas().AddChild().Sized(200, 200).Add<PointerTarget>();
    GameObject& front = Canvas().AddChild().Sized(200, 200);
    // The front object is a target too, so it would be found if it did not ignore raycasts.
    front.Add<PointerTarget>();
    front.Add<GraphicIgnoreRaycast>();
    Wait(0.1);
    EXPECT_EQ(PointerTarget::At(front.ScreenPosition()), &behind);
}

}  // namespace
