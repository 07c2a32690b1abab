#pragma once

#include <array>
#include <functional>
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
class ShopView;
class SlotHintContainerView;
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
// the model and routes touches to the slots. Controllers reach the screen only through it.
//
// Its operations come first, each topic with a source file of its own; then its parts, which
// `BuildMainScreen` and each feature's builder hand over. It only shows and hides what has no mind of its
// own: the side buttons and the props follow the model by themselves.
class GameView : public ViewBase<Game> {
public:
    // --- The screen as a whole (game_view.cpp) ---

    // Clears the way for a popup or the shop.
    void HideUI(std::string_view message = {});

    // Brings back as much of the main screen as belongs to the mode that the game is in.
    void ShowUI();

    // Whether a popup is open, or opens in this frame: then the shop and edit mode stay shut.
    bool IsPopupInTheWay() const;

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

    // --- The counters and buttons of the HUD (game_view_hud.cpp) ---

    void PlayDashboardCurrencyAnimation(GameObject& icon, float scale);
    void PlaySoftCoinAnimation();
    void PlayHardCoinAnimation();
    void PlayResetCoinAnimation();
    void ShowLevelUpHint();

    // These two stand in the room. They mute the HUD as its own buttons do, but are never muted themselves.
    void OnHotOfferPressed();
    void OnJukeBoxPressed();

    // --- The slots and edit mode (game_view_slots.cpp) ---

    // Gives every active slot its animal.
    void InitSlots();

    // An animal that has left in the prestige under way stays away.
    void ShowSlots();
    void HideSlots();
    void ShowEditMode();
    void HideEditMode();

    // --- The shop and its packages (game_view_shop.cpp) ---

    void ShowShopView() { showShop(ShopTabs::Soft); }
    void ShowWiki() { showShop(ShopTabs::Wiki); }
    void OpenGachaShop() { showShop(ShopTabs::Gacha); }
    void OpenInappShop() { showShop(ShopTabs::IAP); }
    void ShowFreeCrystalsPopup() { showShop(ShopTabs::IAP); }
    void HideShopView();
    void ShowFreeCrystalsButton();
    void HideFreeCrystalsButton();
    void ShowGachaView();
    void HideGachaView();

    // --- The candy rain and the jukebox (game_view_bonuses.cpp) ---

    void ShowShortTermBonus();
    void HideShortTermBonus();
    void ShowLTBIdleAnimaion();
    void ShowStartLTBAnimation();
    void ShowFinishLTBAAnimation();

    // --- The prestige and the time skip (game_view_prestige.cpp) ---

    // Does nothing while the limousine is there.
    void PlayCarAnimation();
    void SwitchToResetMode();
    void ShowStartResetAnimations();
    void HideResetAnimations();
    void PlayTimeRewindAnimation();

    // --- Popups (game_view_popups.cpp) ---

    // Closes the open ones without their submit events. An open package stays.
    void RemoveAllPopups();

    // Leaves nothing open: no package, and no popup that another opens as it closes.
    void CloseEveryPopup();

    void HideSyncInProgressPopup();
    void ShowAboutUsPopup();
    void ShowBuyHardCurrencyPopup();
    void ShowCheckResetNotificationPopup();
    void ShowCloudSaveUnreadablePopup();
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
    void ShowNothingToRestorePopup();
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
    GameObject* BoardUIGO = nullptr;     // canvas, measured like the three above: the props' buttons
    GameObject* SlotsUIGO = nullptr;     // the same, for the slots' overlays
    GameObject* HudGO = nullptr;
    GameObject* PopupBackroundImageGO = nullptr;
    ::PopUpContainerView* PopUpContainerView = nullptr;
    GameObject* DashboardGO = nullptr;
    GameObject* OverlayGO = nullptr;  // above popups and the dashboard: toasts, flying rewards, the tutorial
    GameObject* HoldOnMessageGO = nullptr;
    GameObject* StartDialogGO = nullptr;
    GameObject* PreloaderBackgroundGO = nullptr;

    // These shrink with the popups on wide screens, as all that is on the HUD, dashboard and overlay does.
    std::vector<GameObject*> ScaledWithPopups;

    // --- The room ---

    std::vector<SlotView*> SlotsView;  // by slot id
    GameObject* SwipeTrailsGO = nullptr;
    GameObject* WikiBookGO = nullptr;
    GameObject* HotOfferGO = nullptr;
    GameObject* JukeboxGO = nullptr;
    JukeBoxAnimationsView* Jukebox = nullptr;
    FreeCrystalsButtonView* FreeCrystalsButton = nullptr;
    CarView* Car = nullptr;

    // --- The dashboard and the level bar ---

    GameObject* IdleIncomeSpeedGO = nullptr;
    GameObject* SoftCurrencyGO = nullptr;
    GameObject* HardCurrencyGO = nullptr;
    GameObject* ResetCurrencyGO = nullptr;
    CurrencyCounter SoftCounter;
    CurrencyCounter HardCounter;
    CurrencyCounter ResetCounter;
    CollectableObjectsPool* CoinsPool = nullptr;

    GameObject* PlayerLevelContainerGO = nullptr;
    ValueText* PlayerLevelText = nullptr;
    Image* PlayerLevelProgress = nullptr;
    PlayerLevelView* PlayerLevel = nullptr;
    CollectableObjectsPool* StarsPool = nullptr;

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

    // --- Banners, toasts and effects ---

    GameObject* EditModeHintGO = nullptr;
    GameObject* ResetModeHintGO = nullptr;
    GameObject* STBHintGO = nullptr;
    GameObject* CandyRainGO = nullptr;
    GameObject* ScreenBloomGO = nullptr;
    GameObject* TutorialGO = nullptr;
    Animator* TimeRewindIndicator = nullptr;
    LevelUpHintView* LevelUpHint = nullptr;
    SlotHintContainerView* SlotHintContainer = nullptr;
    Text* ScreenMessage = nullptr;

    // --- The shop and its packages ---

    ::ShopView* ShopView = nullptr;
    GachaPopupView* GachaView = nullptr;
    GachaButtonView* PackageButton = nullptr;  // the view on `GachaButton`

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnScreenResized() override { fitScreen(); }

private:
    void fitScreen();
    void setBoardActive(bool active);
    void setDashboardActive(bool active);
    void setExtrasActive(bool active);

    void updateCounters();
    void onCurrencyGrew(Currencies currency);
    void addHudListeners();
    void onHudButton(Button& button, std::function<void()> action);
    void broadcastOn(Button& button, Event<> event, bool mutes);
    void opensScreenOn(Button& button, Event<> event);
    void onBuySoftCurrencyPressed();
    void onBuyHardCurrencyPressed();
    void onEditSlotsPresssed();
    void onSubcriptionPressed();
    void muteHud(float seconds = 0.5F);
    bool isHudMuted() const;

    void routeTouches();
    ActiveSlotIngameView* animalBehind(const Collider& collider) const;

    void showShop(ShopTabs tab);

    Routine beginDeparture();
    Routine endDeparture();

    void showPopup(std::string_view name, Event<> submitEvent = {}, std::string_view messageKey = {});

    double _hudMutedUntil = 0;
    std::array<const ActiveSlotIngameView*, 5> _lastSlotTouched{};  // by touch index
};
