/*
 * Registers builders for the calendar and its offer popup under their template names, and fits the
 * HUD button with its views. Each builder adds a view to a hidden root, lets a shared function
 * build the frame, and then stores or adds the parts that are particular to it.
 */
#include "features/daily_rewards/daily_rewards_templates.h"

#include "engine/scene/templates.h"
#include "features/daily_rewards/daily_reward_calendar.h"
#include "features/daily_rewards/daily_reward_item_view.h"
#include "features/daily_rewards/daily_rewards_button_view.h"
#include "features/daily_rewards/daily_rewards_offer_popup_view.h"
#include "features/daily_rewards/daily_rewards_popup_view.h"
#include "shell/main_view/game_view.h"
#include "shop/offers/offer_popup_template.h"

namespace {

void buildDailyRewardsPopup(GameObject& root) {
    auto& view = root.Hidden().Add<DailyRewardsPopupView>();
    GameObject& content = BuildDailyPopupFrame(view, {.Title = "DailyRewards.Title",
                                                      .Picture = "calendar_picture",
                                                      .Message = "DailyRewards.Text",
                                                      .Submit = "Daily.Claim"});
    // Comes after the frame is built, because the timer is placed on the face of view.Submit.
    const Amount timer = AddAmount(view.Submit->Face(), {{0, 5}, {460, 70}, "CooldownTimer"}, "hourglass",
                                   TextStyles::FIGURE.Sized(52));
    // The row holds the hourglass as well as the figure, so the view hides both with one switch.
    view.CooldownTimerGO = &timer.Row;
    view.CooldownTimer = &timer.Value;

    GameObject& grid = AddGrid(content, {{-8, 0}}, DailyRewardsConfig::REWARDS_PER_WEEK, {18, 15});
    // The loop index becomes the cell's RewardId, which is compared with CurrentDailyReward and
    // indexes the reward table, so it must count from 0 without gaps.
    for (int cell = 0; cell < DailyRewardsConfig::REWARDS_TOTAL_NUMBER; ++cell)
        view.Items.push_back(&AddDailyRewardItem(grid, cell));
}

void buildDailyRewardsOfferPopup(GameObject& root) {
    auto& view = root.Hidden().Add<DailyRewardsOfferPopupView>();
    BuildOfferPopup(view,
                    {.Title = "DailyRewards.Offer.Title", .Message = "Offer.Pet.Text", .BringsAnimal = true});
    // Needs view.Panel, so it follows BuildOfferPopup.
    AddLabel(*view.Panel, OFFER_COUNTDOWN, TextStyles::CAPTION, "DailyRewards.Offer.Note")
        .Object()
        .Named("Note");
}

}  // namespace

void RegisterDailyRewardsTemplates(Templates& templates) {
    templates.Register("DailyRewardsPopup", buildDailyRewardsPopup);
    templates.Register("DailyRewardsOfferPopup", buildDailyRewardsOfferPopup);
}

void BuildDailyRewardsButton(GameView& view) {
    GameObject& button = view.DailyRewardButton->Object();
    button.Add<DailyRewardsButtonView>();
    // The indicator is given the parent of the object that AddBadge returns, so that switching it
    // hides the badge as a whole and not just its inner part.
    button.Add<DailyRewardIndicatorView>().IndicatorGO =
        AddBadge(view.DailyRewardButton->Face()).Object().Parent();
}
