/*
 * Writes the model's currencies and level to the HUD, pulses a currency's icon when it grows, and
 * ties the buttons to their events. `OnUpdate` rewrites the counters, while the listeners are
 * added once in `OnStart`, so the buttons must be handed over before that. Presses on them pass
 * through `onHudButton`, which drops them until `_hudMutedUntil`; most handlers push that time
 * forward, so that one press shuts out the next for a moment.
 */
#include <algorithm>
#include <utility>

#include "core/events/game_events.h"
#include "core/events/notices.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/utility.h"
#include "engine/engine.h"
#include "engine/motion/tweener.h"
#include "engine/widgets/image.h"
#include "features/bonuses/jukebox/juke_box_animations_view.h"
#include "shell/main_view/game_view.h"
#include "shell/widgets/switch.h"
#include "shell/widgets/value_text.h"
#include "slots/edit/edit_button_view.h"
#include "slots/player_level/level_up_hint_view.h"
#include "slots/player_level/player_level_view.h"

namespace {

constexpr float COIN_PULSE = 1.3F;

}  // namespace

void GameView::updateCounters() {
    const GameModel& model = Model();
    SoftCounter.Value->SetAmount(model.SoftCurrency().RoundSmall(15));
    HardCounter.Value->SetAmount(model.HardValue());
    ResetCounter.Value->SetAmount(model.ResetValue());

    const double reached = model.GetLevelXP(model.PlayerLevel);
    // The level is widened before one is added, so the sum cannot wrap in a narrower type.
    const double next = model.GetLevelXP(std::uint64_t{model.PlayerLevel} + 1);
    PlayerLevelText->SetInteger(model.PlayerLevel);
    // The bar shows the way from this level's threshold to the next: with thresholds of 100 and
    // 300, 150 XP fills (150 - 100) / 200 = 0.25. XP outside that span is held at an empty or full
    // bar.
    PlayerLevelProgress->FillAmount =
        static_cast<float>(std::clamp((model.PlayerXP() - reached) / (next - reached), 0.0, 1.0));
}

void GameView::onCurrencyGrew(Currencies currency) {
    if (currency == Currencies::Soft) PlaySoftCoinAnimation();
    if (currency == Currencies::Hard) PlayHardCoinAnimation();
    if (currency == Currencies::Reset) PlayResetCoinAnimation();
}

void GameView::PlaySoftCoinAnimation() {
    PlayDashboardCurrencyAnimation(*SoftCounter.Icon, COIN_PULSE);
}

void GameView::PlayHardCoinAnimation() {
    PlayDashboardCurrencyAnimation(*HardCounter.Icon, COIN_PULSE);
}

void GameView::PlayResetCoinAnimation() {
    PlayDashboardCurrencyAnimation(*ResetCounter.Icon, COIN_PULSE);
}

void GameView::ShowLevelUpHint() {
    constexpr float RANK_TIME = 6;
    PlayerLevel->AnimateRank(RANK_TIME);
    LevelUpHint->Show();
}

// The last step goes to a scale of 1 whatever came before, so an icon passed here must have 1 as
// its resting scale.
void GameView::PlayDashboardCurrencyAnimation(GameObject& icon, float scale) {
    Tweener::Sequence(icon)
        .Wait(0.25F)
        .Append(Tweener::Scale(icon, scale, 0.15F).With(Ease::InCirc).PingPong())
        .Wait(0.5F)
        .Append(Tweener::Scale(icon, 1, 0.07F).With(Ease::OutCirc));
}

void GameView::addHudListeners() {
    onHudButton(*BuySoftCurrency, [this] { onBuySoftCurrencyPressed(); });
    onHudButton(*BuyHardCurrency, [this] { onBuyHardCurrencyPressed(); });
    onHudButton(*EditButton, [this] { onEditSlotsPresssed(); });
    onHudButton(*SubscriptionButton, [this] { onSubcriptionPressed(); });
    broadcastOn(*ResetCurrencyHelp, PopupEvents::RESET_CURRENCY_HELP_OPEN, true);
    broadcastOn(*ResetButton, PopupEvents::SHOW_RESET_POPUP, true);
    broadcastOn(*DailyRewardButton, PopupEvents::SHOW_DAILY_REWARD_POPUP, false);
    broadcastOn(*DailyTasksButton, PopupEvents::SHOW_DAILY_TASKS_POPUP, false);
    broadcastOn(*ShortTermBonusButton, PopupEvents::SHOW_SHORT_TERM_BONUS_POPUP, true);
    opensScreenOn(*ShopButton, ShopEvents::SHOP_OPEN);
    opensScreenOn(*GachaButton, ShopEvents::SHOW_GACHA);
    broadcastOn(*InviteFriendsButton, PopupEvents::SHOW_INVITE_FRIENDS_POPUP, true);
}

// The buttons keep their one listener; muting is a time before which it does nothing.
void GameView::onHudButton(Button& button, std::function<void()> action) {
    button.OnClick.Add(*this, [this, action = std::move(action)] {
        if (!isHudMuted()) action();
    });
}

// `mutes` only decides whether this press silences the HUD. With false, the button still does
// nothing while a mute from elsewhere runs.
void GameView::broadcastOn(Button& button, Event<> event, bool mutes) {
    onHudButton(button, [this, event, mutes] {
        if (mutes) muteHud();
        Broadcast(event);
    });
}

// The shop or edit mode would open beneath a popup.
void GameView::opensScreenOn(Button& button, Event<> event) {
    onHudButton(button, [this, event] {
        // Checked before muting, so a refused press leaves the other buttons working.
        if (IsPopupInTheWay()) return;
        muteHud();
        Broadcast(event);
    });
}

void GameView::onBuySoftCurrencyPressed() {
    muteHud();
    Notify(Notices::BUY_SOFT_CURRENCY);
}

void GameView::onBuyHardCurrencyPressed() {
    if (Model().IsPopupDisplayed) return;
    muteHud();
    Broadcast(PopupEvents::BUY_HARD_CURRENCY);
}

void GameView::onEditSlotsPresssed() {
    constexpr float EDIT_PAUSE = 0.75F;
    // The button slides away when it is not wanted, and a press on its way out must not open the mode.
    const bool isUnwanted = IsPopupInTheWay() || !CanShowEditButtons(Model());
    // The check holds only for entering: while edit mode is active, a press goes through even if a
    // popup is there. Both directions send the same event.
    if (!Model().IsEditModeActive && isUnwanted) return;
    Broadcast(GameEvents::EDIT_MODE_OPEN);
    muteHud(EDIT_PAUSE);
    // The button is disabled for as long as the HUD is muted, and the delayed call below is what
    // enables it again.
    EditButton->SetInteractable(false);
    Tweener::Delay(Object(), EDIT_PAUSE, [this] { EditButton->SetInteractable(true); });
}

void GameView::onSubcriptionPressed() {
    Utility::IsNetworkReachable() ? Broadcast(PopupEvents::SHOW_SUBSCRIPTION_OFFER)
                                  : ShowNoConnectionMessage();
}

void GameView::OnHotOfferPressed() {
    muteHud();
    Broadcast(PopupEvents::SHOW_HOT_OFFER);
}

void GameView::OnJukeBoxPressed() {
    const GameModel& model = Model();
    // Comes before the check, so a tap that sets off no animation still mutes the HUD.
    muteHud();
    if (model.IsShortTermBonusActive || model.IsPopupDisplayed || model.IsGachaActive) return;
    Jukebox->PlayTapAnimation();
}

void GameView::muteHud(float seconds) {
    // The later end wins, so a short mute cannot cut a long one. An edit press at 10 s mutes until
    // 10.75; a jukebox tap at 10.1 asks for 10.6 and changes nothing.
    _hudMutedUntil = std::max(_hudMutedUntil, Engine::Get().Time() + seconds);
}

bool GameView::isHudMuted() const {
    // The end itself no longer counts as muted, and the initial 0 leaves the HUD open until the
    // first mute.
    return Engine::Get().Time() < _hudMutedUntil;
}
