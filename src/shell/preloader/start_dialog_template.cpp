/*
 * Builds the three-page story shown over the canvas and the animations that `StartDialogView`
 * plays by name. Each page has a state that pops it in and hides the other two; "exit" pops the
 * last page out and fades the whole dialog.
 */
#include <array>
#include <string>

#include "shell/kit/buttons.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/preloader/start_dialog_view.h"
#include "shell/widgets/create_blur_background.h"

namespace {

using StoryPages = std::array<GameObject*, 3>;

// The page's name doubles as the name of its animation: "2" gives "Dialog2", which
// `StartDialogView::advance` plays.
GameObject& addStoryPage(GameObject& parent, const std::string& number) {
    GameObject& page = parent.AddChild("Dialog" + number);
    AddImage(page, {{0, 140}, {1350, 840}}, "story_" + number);
    GameObject& plate = AddPlate(page, {{0, -370}, {1350, 150}}, {Palette::PANEL, 56}).Object();
    AddLabel(plate, {{}, {1260, 120}, "Message"}, TextStyles::BODY, "Story.Page" + number);
    return page;
}

Animation& showOnly(Animation& state, const StoryPages& pages, const GameObject* shown) {
    // Every state sets the other pages' alpha itself, so it does not depend on which page was
    // showing before.
    for (GameObject* page : pages) {
        if (page != shown) state.Keys(*page, Channel::Alpha, {{0, 0}});
    }
    return state;
}

}  // namespace

void BuildStartDialog(GameView& view, GameObject& canvas) {
    GameObject& root = canvas.AddChild("StartDialog").Stretched().Hidden();
    root.Add<PointerTarget>();
    auto& backdrop = root.Add<CreateBlurBackground>(root.AddChild().Stretched().Add<Image>());
    auto& dialog = root.Add<StartDialogView>();
    dialog.Motion = &root.Add<Animator>();
    view.StartDialogGO = &root;

    GameObject& book = root.AddChild();
    view.ScaledWithPopups.push_back(&book);
    const StoryPages pages{&addStoryPage(book, "1"), &addStoryPage(book, "2"), &addStoryPage(book, "3")};
    for (GameObject* page : pages) {
        Animation& state = PopIn(showOnly(dialog.Motion->Add(page->Name), pages, page), *page);
        if (page == pages.front()) state.At(0, [&backdrop] { backdrop.Pause(); });
    }
    // The fade ends at 0.35 seconds, the time that `StartDialogView::exit` waits before it hides
    // the object; the two must change together.
    PopOut(showOnly(dialog.Motion->Add("exit"), pages, pages.back()), *pages.back(), 0.3F)
        .Keys(root, Channel::Alpha, {{0.15F, 1}, {0.35F, 0}});

    AddButton(book, {{0, -535}, {420, 116}, "Submit"}, "Story.Skip", Faces::BLUE, "arrow_right")
        .Control.OnClick.Add(dialog, &StartDialogView::Submit);
}
