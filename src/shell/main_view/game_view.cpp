#include "shell/main_view/game_view.h"

#include "core/model/game_model.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/prestige/car_view.h"
#include "shell/main_view/screen_fit.h"
#include "shell/popups/pop_up_container_view.h"
#include "shop/screen/shop_view.h"

void GameView::OnStart() {
    fitScreen();
    addHudListeners();
    Model().CurrencyGrew.Add(*this, &GameView::onCurrencyGrew);
}

void GameView::OnUpdate(float /*deltaTime*/) {
    updateCounters();
    routeTouches();
    PopupBackroundImageGO->SetActive(Model().IsPopupDisplayed || Model().IsShopActive);
}

void GameView::fitScreen() {
    Camera& camera = Engine::Get().Camera();
    const ScreenFit fit = ScreenFit::For(camera.Aspect());
    camera.SetOrthographicSize(fit.CameraSize);
    camera.SetPosition({0, fit.CameraY});
    for (GameObject* layer : {BGGO, SlotsGO, ForegroundGO})
        layer->Zoomed(fit.BoardZoom).At(0, fit.BoardLift * fit.BoardZoom);
    for (GameObject* layer : {SlotsUIGO, BoardUIGO}) layer->Zoomed(fit.OverlayZoom).At(0, fit.OverlayY);
    for (GameObject* layer : ScaledWithPopups) layer->Zoomed(fit.PopupZoom);
    for (GameObject* layer : {HudGO, DashboardGO, OverlayGO})
        layer->Zoomed(fit.PopupZoom).Sized(layer->Parent()->Size() / fit.PopupZoom);

    // A small picture, stretched: it has no detail to lose.
    const Vec2 screen = CandyRainGO->Size(), bloom = ScreenBloomGO->Size();
    ScreenBloomGO->Scale = {screen.X / bloom.X, screen.Y / bloom.Y};
}

void GameView::HideUI(std::string_view message) {
    setBoardActive(false);
    HideDashboard();
    if (Model().IsEditModeActive) return HideEditMode();

    HideSlots();
    HidePlayerLevel();
    setExtrasActive(false);
    if (message.empty()) return;
    ScreenMessage->SetText(message);
    ScreenMessage->Object().SetActive(true);
}

// A prestige leaves room for nothing but the animals, the shop only for the dashboard, and the candy rain's
// banner takes the place of the dashboard and the level bar.
void GameView::ShowUI() {
    GameModel& model = Model();
    setBoardActive(true);
    if (model.IsResetSlotsModeActive) return ShowSlots();
    setDashboardActive(!model.IsShortTermBonusActive);
    if (model.IsShopActive) return;

    model.IsUIActive = true;
    ShowSlots();
    PlayerLevelContainerGO->SetActive(!model.IsShortTermBonusActive);
    setExtrasActive(true);
    ScreenMessage->Object().SetActive(false);
    if (model.IsEditModeActive) ShowEditMode();
}

// The flag follows a popup a frame late, and one asked for now may open only in the next frame: a finger
// that came down before it lifts in the frame in which it opens.
bool GameView::IsPopupInTheWay() const {
    return Model().IsPopupDisplayed || PopUpContainerView->IsAnyDisplayed();
}

void GameView::setBoardActive(bool active) {
    SlotsGO->SetActive(active);
    SlotsUIGO->SetActive(active);
}

void GameView::setExtrasActive(bool active) {
    const GameModel& model = Model();
    SwipeTrailsGO->SetActive(active);
    WikiBookGO->SetActive(active);
    HotOfferGO->SetActive(active && model.CurrentHotOffer != -1);
    DailyRewardButton->Object().SetActive(active && model.CurrentTutorialStep > TutorialSteps::LongTimeBonus);
}

void GameView::setDashboardActive(bool active) {
    for (GameObject* block : {IdleIncomeSpeedGO, SoftCurrencyGO, HardCurrencyGO, ResetCurrencyGO})
        block->SetActive(active);
}

void GameView::ShowPlayerLevel() {
    PlayerLevelContainerGO->SetActive(true);
}

void GameView::HidePlayerLevel() {
    PlayerLevelContainerGO->SetActive(false);
}

void GameView::ShowHoldOnMessage() {
    HoldOnMessageGO->SetActive(true);
}

void GameView::HideHoldOnMessage() {
    HoldOnMessageGO->SetActive(false);
}

void GameView::ClearScreen() {
    StopAllRoutines();
    for (GameObject* object :
         {&ShopView->Object(), &Car->Object(), ResetModeHintGO, EditModeHintGO, CandyRainGO, JukeboxGO})
        object->SetActive(false);
    HideUI();
}
