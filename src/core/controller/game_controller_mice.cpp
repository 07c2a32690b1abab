/*
 * Decides what a caught mouse brings. The ordinary mouse pays hearts or coins on the click. The
 * quick mouse draws a reward, stores it in the model and shows it in a popup, and pays it only
 * after a rewarded ad, so the stored draw links the two events.
 */
#include "core/controller/game_controller.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "engine/chance.h"
#include "shell/main_view/game_view.h"

namespace {

// Pays by income once a tenth of the speed beats the random handful. With a handful of 50, a speed
// of 200 gives 20 and pays the 50, while a speed of 1000 gives 100 and pays between 100 and 3000.
Big::BigDouble drawMouseCoins(const GameModel& model) {
    const Big::BigDouble handful = RandomInt(10, 80);
    const Big::BigDouble speed = model.IdleIncomeSpeed();
    return speed * 0.1 > handful ? speed * RandomFloat(0.1F, 3) : handful;
}

// Takes 1 to 5 percent of the prestige's value. A share below 10 is replaced by a small random
// number, so an early player still gets something: 3 percent of 100 would be 3, and is redrawn.
Big::BigDouble drawMouseHearts(const GameModel& model) {
    const Big::BigDouble share = model.ResetValue() * RandomFloat(0.01F, 0.05F);
    return share < 10 ? Big::BigDouble(RandomInt(3, 11)) : share;
}

// The quick mouse brings nothing that the player has yet to hear of.
float weightOf(const MouseModel::QuickReward& reward, const GameModel& model) {
    if (reward.RewardType == Currencies::Reset && model.CurrentResetNumber == 0) return 0;
    if (reward.RewardType == Currencies::Packages && !model.IsGachaShopFirstOpened) return 0;
    return reward.Chance;
}

// Draws a type in proportion to its weight. With weights 2, 0 and 3 and a draw of 2.5, the first
// entry matches, the second is passed over, and the third replaces the first because 2.5 is above
// the 2 already passed.
Currencies drawQuickRewardType(const GameModel& model) {
    float sum = 0;
    for (const auto& reward : MouseModel::QuickRewardsList) sum += weightOf(reward, model);

    const float draw = RandomFloat(0, sum);
    // Stands when no entry matches, as with a draw of exactly 0 or when no entry has any weight.
    Currencies drawn = Currencies::Soft;
    float passed = 0;
    for (const auto& reward : MouseModel::QuickRewardsList) {
        const float weight = weightOf(reward, model);
        if (weight > 0 && draw > passed) drawn = reward.RewardType;
        passed += weight;
    }
    return drawn;
}

Big::BigDouble drawQuickRewardValue(Currencies type, const GameModel& model) {
    if (type == Currencies::Reset) return model.ResetValue() * RandomFloat(0.06F, 0.15F);
    if (type == Currencies::Hard) return RandomInt(5, 10);
    if (type == Currencies::Packages) return 1;
    const Big::BigDouble coins = model.IdleIncomeSpeed() * RandomFloat(8, 20);
    // Without any income the product is zero, so a flat amount is drawn instead.
    return coins.IsZero() ? Big::BigDouble(RandomInt(1000, 10000)) : coins;
}

}  // namespace

void GameController::listenForMice() {
    Listen(GameEvents::MOUSE_CLICKED, &GameController::onMouseClick);
    Listen(GameEvents::QUICK_MOUSE_CLICKED, &GameController::onQuickMouseClick);
    rewardOn(GameEvents::REWARD_MOUSE, "Mouse", &GameController::onMouseRewardedVideoSuccess);
}

void GameController::onMouseClick() {
    const GameModel& model = Model();
    // Hearts need a prestige behind the player as well as luck; failing either, the mouse brings
    // coins.
    if (RandomFloat() <= MouseModel::ResetCurrencyChance && model.CurrentResetNumber > 0) {
        Grants::GiveWithToast(Currencies::Reset, drawMouseHearts(model), "+ ");
    } else {
        Grants::GiveWithToast(Currencies::Soft, drawMouseCoins(model), "+ ");
    }
}

void GameController::onQuickMouseClick() {
    MouseModel& mouse = Model().Mouse;
    // The type is drawn first because the value depends on it.
    mouse.QuickCurrentRewardType = drawQuickRewardType(Model());
    mouse.QuickCurrentRewardValue = drawQuickRewardValue(mouse.QuickCurrentRewardType, Model());
    View().ShowMouseRewardPopup();
}

// Pays the stored draw rather than a new one, so the player gets what the popup was given to show.
void GameController::onMouseRewardedVideoSuccess() {
    const MouseModel& mouse = Model().Mouse;
    Grants::GiveWithToast(mouse.QuickCurrentRewardType, mouse.QuickCurrentRewardValue,
                          mouse.QuickCurrentRewardType == Currencies::Packages ? "+" : "+ ");
}
