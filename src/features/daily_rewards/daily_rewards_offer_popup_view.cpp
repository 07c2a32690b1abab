#include "features/daily_rewards/daily_rewards_offer_popup_view.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "features/daily_rewards/daily_reward_calendar.h"
#include "shell/main_view/game_view.h"

void DailyRewardsOfferPopupView::ShowMessage() {
    const int animalId = DailyOfferAnimalId(Model());
    if (animalId == DailyRewardsAnimals::NONE) return View().ShowDailyRewardsPopup();
    showOffer(static_cast<int>(HotOffers::hot_offer_pet), animalId);
}

// The calendar of a cloud save may offer another animal, or none.
void DailyRewardsOfferPopupView::OnStart() {
    Listen(GameEvents::MODEL_DATA_LOADED, [this] {
        if (IsOpen()) hide();
    });
}

void DailyRewardsOfferPopupView::hide() {
    OfferPopupView::hide();
    View().ShowDailyRewardsPopup();
}
