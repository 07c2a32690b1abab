/*
 * Opens the pet offer for the calendar's offer animal, or returns straight to the calendar if
 * there is none; hide lets the base class close the offer before the calendar is shown.
 */
#include "features/daily_rewards/daily_rewards_offer_popup_view.h"

#include "core/model/game_model.h"
#include "features/daily_rewards/daily_reward_calendar.h"
#include "shell/main_view/game_view.h"

void DailyRewardsOfferPopupView::ShowMessage() {
    const int animalId = DailyOfferAnimalId(Model());
    if (animalId == DailyRewardsAnimals::NONE) return View().ShowDailyRewardsPopup();
    showOffer(static_cast<int>(HotOffers::hot_offer_pet), animalId);
}

void DailyRewardsOfferPopupView::hide() {
    OfferPopupView::hide();
    View().ShowDailyRewardsPopup();
}
