/*
 * Builds the layers of the main screen and stores their addresses in the GameView, whose methods
 * later fill, show and hide them. The board's layers go into the scene's World, while its
 * overlays, the HUD, the popups and the dashboard go into the Canvas. The order of the calls sets
 * the order of the canvas's children.
 */
#include "shell/main_view/main_screen.h"

#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "shell/hud/dashboard.h"
#include "shell/hud/hold_on_message_view.h"
#include "shell/hud/save_trouble_view.h"
#include "shell/kit/elements.h"
#include "shell/main_view/game_view.h"
#include "shell/main_view/room.h"
#include "shell/popups/pop_up_container_view.h"
#include "shell/popups/popup_background_view.h"

namespace {

// The board and its overlays live in different trees, and the overlay values of ScreenFit bring
// the two into line. A layer added here has to go into the tree whose scaling it should follow.
void buildBoardLayers(GameView& view, Scene& scene) {
    view.BGGO = &scene.World.AddChild();
    BuildRoom(*view.BGGO);
    view.SlotsGO = &scene.World.AddChild("Slots");
    view.ForegroundGO = &scene.World.AddChild();
    view.BoardUIGO = &scene.Canvas.AddChild();
    view.SlotsUIGO = &scene.Canvas.AddChild("SlotsUI");
}

void buildPopupLayers(GameView& view, GameObject& canvas) {
    GameObject& backdrop = canvas.AddChild("PopupBackground").Stretched().Hidden();
    backdrop.Add<Image>("", Palette::BACKDROP);
    backdrop.Add<PopupBackgroundView>();
    // The backdrop starts half visible, at alpha 0.5, and is full at the key 0.12.
    backdrop.Add<Animator>().Add("ShowUp").Keys(backdrop, Channel::Alpha, {{0, 0.5F}, {0.12F, 1}});
    view.PopupBackroundImageGO = &backdrop;

    view.ScreenMessage = &AddText(canvas, {{}, {1600, 200}, "ScreenMessage"}, TextStyles::TITLE);
    view.ScreenMessage->Object().Hidden();

    GameObject& container = canvas.AddChild();
    view.PopUpContainerView = &container.Add<PopUpContainerView>();
    // Only the container is listed for scaling; the backdrop is stretched over the canvas instead.
    view.ScaledWithPopups.push_back(&container);
}

}  // namespace

void BuildMainScreen(GameView& view, Scene& scene) {
    buildBoardLayers(view, scene);

    view.HudGO = &scene.Canvas.AddChild().Stretched();
    BuildSideButtons(view, *view.HudGO);
    BuildSaveTrouble(scene.Canvas);

    // Stands between the side buttons and the dashboard, so moving it changes which of them come
    // before the popups on the canvas.
    buildPopupLayers(view, scene.Canvas);
    view.DashboardGO = &scene.Canvas.AddChild().Stretched();
    BuildLevelBar(view, *view.DashboardGO);
    BuildDashboard(view, *view.DashboardGO);
    view.OverlayGO = &scene.Canvas.AddChild().Stretched();
    view.HoldOnMessageGO = &BuildHoldOnMessage(scene.Canvas);
}
