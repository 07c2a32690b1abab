/*
 * Turns shop events and notices into actions on the model, the shop screen and the popups. OnStart
 * subscribes to the events, with each tab request ending in openTab, while OnNotification handles
 * the lottery purchases and passes every notice on to the settings handler. Prices for the crystal
 * popups travel through CurrentHardCurrencyCost in the model, not as arguments to the view.
 */
#include "shop/shop_controller.h"

#include "core/events/game_events.h"
#include "core/events/notices.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state_manager.h"
#include "engine/engine.h"
#include "platform/files/data_folder.h"
#include "platform/system/device.h"
#include "services/outside_services.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "shop/error_report.h"
#include "shop/screen/shop_view.h"

void ShopController::OnStart() {
    Listen(ShopEvents::BUY_SHOP_ITEM, &ShopController::onBuyShopItem);
    listenForTabs();
    Listen(ShopEvents::BUY_LEVELUP, &ShopController::onBuyLevelUp);
    Listen(ShopEvents::OPEN_BUY_CRYSTALS_POPUP, &ShopController::onOpenBuyCrystalsPopup);
    Listen(ShopEvents::OPEN_WIKI_LEVELUP_POPUP, &ShopController::onOpenWikiLevelUpPopup);
    Listen(GameEvents::INCREASE_PERMANENT_PROFIT_MULTIPLIER,
           &ShopController::onIncreasePermanentProfitMultiplier);
}

void ShopController::listenForTabs() {
    // Both the outer request and the tab are plain arguments, so the inner handler captures the
    // tab by value; it runs long after this function has returned.
    const auto opens = [this](Event<> request, ShopTabs tab) {
        Listen(request, [this, tab] { openTab(tab); });
    };
    opens(ShopEvents::ENTER_SOFT_SHOP, ShopTabs::Soft);
    opens(ShopEvents::ENTER_RESET_SHOP, ShopTabs::Reset);
    opens(ShopEvents::ENTER_HARD_SHOP, ShopTabs::Hard);
    opens(ShopEvents::ENTER_BUY_HARD, ShopTabs::IAP);
    opens(ShopEvents::ENTER_LOTTERY, ShopTabs::Gacha);
    opens(ShopEvents::ENTER_WIKI, ShopTabs::Wiki);
    opens(ShopEvents::ENTER_SETTINGS, ShopTabs::Settings);
    Listen(ShopEvents::ENTER_SLOTS_SHOP, [] {
        PlaySoundEffect(Sounds::SHOP_SWITCH);
        View().ShopView->openSlotShop();
    });
}

void ShopController::openTab(ShopTabs tab) {
    PlaySoundEffect(Sounds::SHOP_SWITCH);
    // Marked on the request to open the heart tab, whatever the player then does there.
    if (tab == ShopTabs::Reset) Model().IsResetCurrencyShopFirstOpened = true;
    View().ShopView->OpenShopTab(tab);
}

void ShopController::onOpenBuyCrystalsPopup(double price) {
    // Stored before the popup is shown, because BuyMoreCrystalsPopupView works out the shortfall
    // from this field.
    Model().CurrentHardCurrencyCost = price;
    View().ShowBuyHardCurrencyPopup();
}

void ShopController::onOpenWikiLevelUpPopup(int price) {
    // This is also the amount that onBuyLevelUp checks and charges later, so it must be the price
    // of the level that the popup offers.
    Model().CurrentHardCurrencyCost = price;
    View().ShowWikiLevelUpPopup();
}

void ShopController::OnNotification(const Notification& notification) {
    notification.On(Notices::BUY_SOFT_CURRENCY_GACHA_PACKAGE, [this](Big::BigDouble price) {
        PlaySoundEffect(Sounds::SHOP_CARD);
        buySoftCurrencyLotteryPackage(price);
    });
    notification.On(Notices::BUY_HARD_CURRENCY_GACHA_PACKAGE, [this](int offer, bool guaranteed) {
        PlaySoundEffect(Sounds::SHOP_CARD);
        buyHardCurrencyLotteryPackage(offer, guaranteed);
        // The purchase reports no result, so a save is asked for even when it was refused.
        Broadcast(GameEvents::SAVE_GAME);
    });
    onSettingsNotice(notification);
}

void ShopController::onSettingsNotice(const Notification& notification) {
    // Music and sounds are toggles: the handler reads the present state and sets its opposite, so
    // two notices in a row cancel out.
    AudioManager& audio = AudioManager::Instance();
    if (notification.Is(Notices::SWITCH_MUSIC)) audio.SetAmbientSoundsOn(!audio.IsAmbientSoundsOn());
    if (notification.Is(Notices::SWITCH_SOUNDS)) audio.SetSoundEffectsOn(!audio.IsSoundEffectsOn());
    if (notification.Is(Notices::SHOW_LANGUAGE_SETTINGS)) View().ShowLanguageSettingsPopup();
    if (notification.Is(Notices::SHOW_ABOUT_US)) View().ShowAboutUsPopup();
    if (notification.Is(Notices::RATE_US)) View().ShowRateUsPopup(false);
    if (notification.Is(Notices::GOTO_FB_PAGE)) Broadcast(PopupEvents::OPEN_APPLICATION_FB_PAGE);
    if (notification.Is(Notices::SEND_ERROR_REPORT)) SendErrorReport();
}

void ShopController::SendErrorReport() {
    const Platform& host = Engine::Get().Host();
    // The link receives the path of the backup save, not its contents.
    host.Device.OpenLink(ErrorReportLink(OutsideServices::Accounts().SupportEmail,
                                         host.Data.PathOf(GameStateManager::FILE_NAME_BACKUP)));
}
