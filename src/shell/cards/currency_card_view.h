#pragma once

#include <optional>

#include "core/numbers/big_double.h"
#include "shell/cards/card_view.h"
#include "shell/kit/elements.h"

// The card of a package that pays coins, hearts or crystals.
class CurrencyCardView : public CardView {
public:
    // `rewardType` is one of `LotteryRewardTypes`; a card of any other type is blank and pays nothing.
    void Init(std::string_view rewardType, Big::BigDouble rewardAmount);

    void GetReward() override;

    std::optional<CardFrame> Frame;
    Image* CurrencyIcon = nullptr;
    TextLocalization* CurrencyName = nullptr;
    ValueText* CurrencyAmount = nullptr;

private:
    Big::BigDouble _rewardAmount;
    std::optional<Event<Big::BigDouble>> _callBackNotification;
};
