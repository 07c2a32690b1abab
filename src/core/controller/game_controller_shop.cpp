/*
 * Opens and closes the shop and the gacha packages, keeping IsShopActive and IsGachaActive in step
 * with what the view shows. Several requests share one way of opening, differing only in sound and
 * view method. Packages are opened on top of that and lead back to the shop, and closing the shop
 * restores the music, asks for a save and requests an interstitial.
 */
#include "core/controller/game_controller.h"
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/model/interstitials.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "shop/screen/shop_view.h"

void GameController::listenForShop() {
    const auto opensShop = [this](Event<> request, const SoundEffect& sound, void (GameView::*show)()) {
        // The sound is held by reference, so it must live as long as the listener; a temporary
        // would not do. The method pointer is copied, since the parameter ends with the call.
        Listen(request, [&sound, show] {
            PlaySoundEffect(sound);
            Model().IsShopActive = true;
            (View().*show)();
        });
    };
    opensShop(ShopEvents::SHOP_OPEN, Sounds::SHOP_OPEN, &GameView::ShowShopView);
    opensShop(ShopEvents::SHOW_GACHA, Sounds::SHOP_OPEN, &GameView::OpenGachaShop);
    opensShop(ShopEvents::SHOW_WIKI, Sounds::WIKI_OPEN, &GameView::ShowWiki);
    opensShop(PopupEvents::SHOW_FREE_CRYSTALS_POPUP, Sounds::SHOP_OPEN, &GameView::ShowFreeCrystalsPopup);

    Listen(PopupEvents::BUY_HARD_CURRENCY, &GameController::onBuyHardCurrency);
    Listen(ShopEvents::SHOP_CLOSE, &GameController::onShopClose);
    Listen(GameEvents::OPEN_GACHA_PACKAGE, &GameController::onOpenGachaPackage);
    Listen(GameEvents::HIDE_GACHA, &GameController::onHideGacha);
}

// Not made with opensShop, because the popups have to go first.
void GameController::onBuyHardCurrency() {
    View().RemoveAllPopups();
    PlaySoundEffect(Sounds::SHOP_OPEN);
    Model().IsShopActive = true;
    View().OpenInappShop();
}

void GameController::onShopClose() {
    GameModel& model = Model();
    model.IsResetCurrencyShopFirstOpened = false;
    model.IsShopActive = false;
    View().HideShopView();

    // The packages' music lasts from the first one opened until here.
    AudioManager& audio = AudioManager::Instance();
    // Any other ambient track is left playing.
    if (audio.CurrentAmbientSound() == Music::LOTTERY) audio.PlayAmbientSound(Music::MAIN);

    Broadcast(GameEvents::SAVE_GAME);
    RequestInterstitial("Shop");
}

void GameController::onOpenGachaPackage(bool isPetGuaranteed) {
    GameModel& model = Model();
    AudioManager::Instance().PlayAmbientSound(Music::LOTTERY);
    // An empty stock does not stop the opening. With one package left, the stock falls to 0 and
    // both counters rise; a further opening leaves the stock at 0 and raises only
    // GachaPackagesOpened.
    if (model.GachaPackages > 0) {
        --model.GachaPackages;
        Broadcast(GameEvents::CURRENCY_UPDATED, Currencies::Packages, -1);
        ++model.CurrentGachaPackagesOpened;
    }
    model.IsPetCardGuarantied = isPetGuaranteed;
    model.IsGachaActive = true;
    model.IsGachaPackageFirstOpened = true;
    View().ShowGachaView();
    ++model.GachaPackagesOpened;
}

void GameController::onHideGacha() {
    // Raised before IsGachaActive falls, so the two flags are not both down on the way back to the
    // shop.
    Model().IsShopActive = true;
    View().ShopView->ShowShop();
    Model().IsGachaActive = false;
}
