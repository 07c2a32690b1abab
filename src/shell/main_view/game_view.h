#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/model/currencies.h"
#include "shop/screen/shop_tabs.h"

class ActiveSlotIngameView;
class Animator;
class Button;
class CarView;
class CollectableObjectsPool;
class Collider;
class FreeCrystalsButtonView;
class GachaButtonView;
class GachaPopupView;
class Image;
class JukeBoxAnimationsView;
class LevelUpHintView;
class PlayerLevelView;
class PopUpContainerView;
class SlotHintContainerView;
class ShopView;
class SlotView;
class Switch;
class Text;
class ValueText;

// A currency's icon and figure on the dashboard.
struct CurrencyCounter {
    GameObject* Icon = nullptr;
    ValueText* Value = nullptr;
};

// The main view: it holds every part of the main screen, fits the board to the screen, writes the HUD from
// the model and routes touches to the slots. Controllers reach the screen only through it. Each topic below
// has a source file of its own; `BuildMainScreen` hands it its parts.
class GameView : public ViewBase<Game> {
public:
    // --- The screen as a whole (game_view.cpp) ---

    // Hides the main screen under a popup or the shop, and brings it back.
    void HideUI(std::string_view message = {});
    void ShowUI();

    void ShowDashboard() { setDashboardActive(true); }
    void HideDashboard() { setDashboardActive(false); }
    void ShowPlayerLevel();
    void HidePlayerLevel();
    void ShowHoldOnMessage();
    void HideHoldOnMessage();

    // Takes away all that belongs to one game's progress, and leaves the screen as a launch finds it.
    void ClearScreen();

    // --- Start-up and the tutorial (game_view_startup.cpp) ---

    // Times its fading so that it has all but gone when it is hidden.
    void FadePreloaderBackground(double secondsLeft);
    void HidePreloaderBackground();
    void ShowStartDialog();
    void ShowTutorial();

    GameObject* PreloaderBackgroundGO = nullptr;
    GameObject* StartDialogGO = nullptr;
    GameObject* TutorialGO = nullptr;

    // --- The HUD (game_view_hud.cpp) ---

    void PlayDashboardCurrencyAnimation(GameObject& icon, float scale);
    void ShowLevelUpHint();

    // --- The slots and edit mode (game_view_slots.cpp) ---

    // Gives every active slot its animal.
    void InitSlots();

    // An animal that has left in the prestige under way stays away.
    void ShowSlots();
    void HideSlots();

    void ShowEditMode();
    void HideEditMode();

    std::vector<SlotView*> SlotsView;  // by slot id
    CollectableObjectsPool* CoinsPool = nullptr;
    CollectableObjectsPool* StarsPool = nullptr;
    GameObject* EditModeHintGO = nullptr;
    GameObject* SwipeTrailsGO = nullptr;

    // --- The shop (game_view_shop.cpp) ---

    void ShowShopView() { showShop(ShopTabs::Soft); }
    void ShowWiki() { showShop(ShopTabs::Wiki); }
    void OpenGachaShop() { showShop(ShopTabs::Gacha); }
    void OpenInappShop() { showShop(ShopTabs::IAP); }
    void ShowFreeCrystalsPopup() { showShop(ShopTabs::IAP); }
    void HideShopView();
    void ShowFreeCrystalsButton();
    void HideFreeCrystalsButton();

    ::ShopView* ShopView = nullptr;
    FreeCrystalsButtonView* FreeCrystalsButton = nullptr;
    GameObject* WikiBookGO = nullptr;

    // --- Card packages (game_view_gacha.cpp) ---

    void ShowGachaView();
    void HideGachaView();

    GachaPopupView* GachaView = nullptr;
    GachaButtonView* PackageButton = nullptr;

    // --- The candy rain and the jukebox (game_view_bonuses.cpp) ---

    void ShowShortTermBonus();
    void HideShortTermBonus();
    void ShowLTBIdleAnimaion();
    void ShowStartLTBAnimation();
    void OnJukeBoxPressed();

    GameObject* CandyRainGO = nullptr;
    GameObject* ScreenBloomGO = nullptr;
    GameObject* STBHintGO = nullptr;
    GameObject* JukeboxGO = nullptr;
    JukeBoxAnimationsView* Jukebox = nullptr;

    // --- The prestige and the time skip (game_view_prestige.cpp) ---

    // Does nothing while the limousine is there.
    void PlayCarAnimation();
    void ShowStartResetAnimations();
    void HideResetAnimations();
    void PlayTimeRewindAnimation();

    CarView* Car = nullptr;
    GameObject* ResetModeHintGO = nullptr;
    Animator* TimeRewindIndicator = nullptr;

    // --- Popups (game_view_popups.cpp) ---

    void RemoveAllPopups();
    void CloseEveryPopup();  // an open package too, and those that others open as they close
    void HideSyncInProgressPopup();
    void ShowAboutUsPopup();
    void ShowBuyHardCurrencyPopup();
    void ShowCheckResetNotificationPopup();
    void ShowDailyDoublePopup(bool dailyDoubleOffer);
    void ShowDailyRewardsOfferPopup();
    void ShowDailyRewardsPopup();
    void ShowDailyTasksPopup();
    void ShowExitPopup();
    void ShowFBConnectPopup();
    void ShowFeedbackPopup();
    void ShowHotOfferPopup();
    void ShowIdleIncomeHintPopup();
    void ShowIncomeDoubledPopup();
    void ShowInviteFriendsPopup();
    void ShowLanguageSettingsPopup();
    void ShowLevelupAnimalPopup();
    void ShowLocalOrCloudPopup();
    void ShowLongTermBonusPopUp(bool checkNotificatons);
    void ShowMouseRewardPopup();
    void ShowNewAnimalPopup();
    void ShowNoConnectionMessage();
    void ShowRateUsPopup(bool hideAll);
    void ShowResetAdsPopup();
    void ShowResetBonusPopup();
    void ShowResetHintPopup();
    void ShowResetPopup();
    void ShowRestorePopup();
    void ShowSTBFinishPopUp();
    void ShowSTBStartPopUp();
    void ShowSWWIAPMessage();
    void ShowSWWMessage(std::string_view messageKey = {});
    void ShowSelectAnimalPopup();
    void ShowSubscriptionPopup();
    void ShowSyncCompletePopup();
    void ShowSyncConfirmCloudPopup();
    void ShowSyncConfirmLocalPopup();
    void ShowSyncInProgressPopup();
    void ShowTBDMessage();
    void ShowThankYouPopup();
    void ShowTimeSkipPopup();
    void ShowWikiLevelUpPopup();

    // --- Layers, back to front ---

    GameObject* BGGO = nullptr;          // world: the room and what stands in it
    GameObject* SlotsGO = nullptr;       // world: the animals
    GameObject* ForegroundGO = nullptr;  // world: what passes in front of them
    GameObject* SlotsUIGO = nullptr;     // canvas, measured like the three above: the slots' overlays
    GameObject* BoardUIGO = nullptr;     // the same, but it stays while the slots are hidden
    GameObject* HudGO = nullptr;
    GameObject* PopupBackroundImageGO = nullptr;
    ::PopUpContainerView* PopUpContainerView = nullptr;
    GameObject* OverlayGO = nullptr;  // above popups and the dashboard: toasts, flying rewards, the tutorial
    GameObject* HoldOnMessageGO = nullptr;

    // The gift box of the hot offer, on `BoardUIGO`.
    GameObject* HotOfferGO = nullptr;

    // These shrink with the popups on wide screens.
    std::vector<GameObject*> ScaledWithPopups;

    // --- The dashboard and the level bar ---

    GameObject* IdleIncomeSpeedGO = nullptr;
    GameObject* SoftCurrencyGO = nullptr;
    GameObject* HardCurrencyGO = nullptr;
    GameObject* ResetCurrencyGO = nullptr;
    CurrencyCounter SoftCounter;
    CurrencyCounter HardCounter;
    CurrencyCounter ResetCounter;
    GameObject* PlayerLevelContainerGO = nullptr;
    ValueText* PlayerLevelText = nullptr;
    Image* PlayerLevelProgress = nullptr;
    PlayerLevelView* PlayerLevel = nullptr;
    LevelUpHintView* LevelUpHint = nullptr;
    SlotHintContainerView* SlotHintContainer = nullptr;
    Text* ScreenMessage = nullptr;

    // --- The twelve HUD buttons ---

    Button* BuySoftCurrency = nullptr;
    Button* BuyHardCurrency = nullptr;
    Button* ResetCurrencyHelp = nullptr;
    Switch* EditButton = nullptr;
    Button* ResetButton = nullptr;
    Button* DailyRewardButton = nullptr;
    Button* SubscriptionButton = nullptr;
    Button* DailyTasksButton = nullptr;
    Button* ShortTermBonusButton = nullptr;
    Button* ShopButton = nullptr;
    Button* GachaButton = nullptr;
    Button* InviteFriendsButton = nullptr;

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnScreenResized() override { fitScreen(); }

private:
    void fitScreen();
    void setDashboardActive(bool active);

    void routeTouches();
    ActiveSlotIngameView* animalBehind(const Collider& collider) const;

    Routine beginDeparture();
    Routine endDeparture();

    void updateCounters();
    void onCurrencyGrew(Currencies currency);
    void addHudListeners();
    void onHudButton(Button& button, std::function<void()> action);
    void broadcastOn(Button& button, Event<> event, bool mutes);
    void onBuyHardCurrencyPressed();
    void onEditSlotsPresssed();
    void onSubcriptionPressed();
    void muteHud(float seconds = 0.5F);
    bool isHudMuted() const;

    void showShop(ShopTabs tab);
    void showPopup(std::string_view name, Event<> submitEvent = {}, std::string_view messageKey = {});

    double _hudMutedUntil = 0;
    std::array<const ActiveSlotIngameView*, 5> _lastSlotTouched{};  // by touch index
};
