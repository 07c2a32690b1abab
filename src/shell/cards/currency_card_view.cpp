/*
 * Fills a currency card from a reward type and amount, and pays it by broadcasting an event.
 * `Init` looks the type up in a table and keeps its event; `GetReward` later sends that event with
 * the stored amount.
 */
#include "shell/cards/currency_card_view.h"

#include "core/balance/gacha_rows.h"
#include "core/events/gacha_events.h"
#include "platform/system/log.h"

namespace {

struct CurrencyCardKind {
    std::string_view RewardType;
    Event<Big::BigDouble> Payment;
    std::string_view Icon;
    std::string_view NameKey;
    Color Tint;
};

constexpr CurrencyCardKind CURRENCY_CARD_KINDS[] = {
    {LotteryRewardTypes::MULTIPLY_COINS, GachaEvents::GACHA_GET_SOFT_CURRENCY, "coins", "CurrencyCard.Coins",
     Palette::COIN},
    {LotteryRewardTypes::MULTIPLY_LOVE, GachaEvents::GACHA_GET_RESET_CURRENCY, "hearts",
     "CurrencyCard.Hearts", Palette::HEART},
    {LotteryRewardTypes::ADD_TO_GEMS, GachaEvents::GACHA_GET_HARD_CURRENCY, "crystals",
     "CurrencyCard.Crystals", Palette::CRYSTAL},
};

}  // namespace

void CurrencyCardView::Init(std::string_view rewardType, Big::BigDouble rewardAmount) {
    Log::Info("rewardType: {}", rewardType);
    _rewardAmount = rewardAmount;
    CurrencyAmount->SetAmount(rewardAmount);
    for (const CurrencyCardKind& kind : CURRENCY_CARD_KINDS) {
        if (kind.RewardType != rewardType) continue;
        _callBackNotification = kind.Payment;
        CurrencyIcon->SetPicture(kind.Icon);
        CurrencyName->SetKey(kind.NameKey);
        Frame->SetColor(kind.Tint);
    }
    // On a new card, a type without a row leaves the event empty, which hides the icon here and
    // skips the payment later.
    CurrencyIcon->Object().SetActive(_callBackNotification.has_value());
}

void CurrencyCardView::GetReward() {
    removeListeners();
    if (_callBackNotification) Broadcast(*_callBackNotification, _rewardAmount);
    // Raises `onTap` last, so its listeners run after the payment has been broadcast.
    CardView::GetReward();
}
