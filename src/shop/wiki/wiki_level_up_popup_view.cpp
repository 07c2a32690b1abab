/*
 * Offers the animal's next level and settles the press on the button. `ShowMessage` copies the
 * animal and the price from the model, so both must be set there first; `onSubmitPressed` works
 * with those copies.
 */
#include "shop/wiki/wiki_level_up_popup_view.h"

#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"

void WikiLevelUpPopupView::ShowMessage() {
    const GameModel& model = Model();
    _animalId = model.CurrentAnimalIdToLevelUp;
    _levelupPrice = model.CurrentHardCurrencyCost;
    _animalLevel = model.AnimalsSettings.at(_animalId).GetLevel(model.GachaBonusSettings) + 1;
    // The settings are indexed by level. With 6 entries, an animal at level 4 is offered level 5,
    // while one at level 5 has no next entry and the popup stays closed.
    if (_animalLevel >= std::ssize(model.GachaBonusSettings)) return;

    const GachaBonusesSettingsData& rung = model.GachaBonusSettings[_animalLevel];
    Animal.SetAnimal(_animalId);
    Animal.SetBase(rung.AnimalBaseId);
    // A multiplier of 1.25 is shown as a bonus of 25.
    AnimalBonus->SetDecimal((rung.SoftCurrencyProfitMultiplier - 1) * 100);
    Price->SetText(Decimal::General(_levelupPrice));
    show();
    View().ShowDashboard();
}

void WikiLevelUpPopupView::onSubmitPressed() {
    PlaySoundEffect(Sounds::BUTTON_TAP);
    hide();
    // A price equal to the balance can be paid; only a higher one leads to the crystals' popup.
    if (_levelupPrice > Model().HardValue()) {
        Broadcast(ShopEvents::OPEN_BUY_CRYSTALS_POPUP, _levelupPrice);
    } else {
        Broadcast(ShopEvents::BUY_LEVELUP, _animalId);
    }
}
