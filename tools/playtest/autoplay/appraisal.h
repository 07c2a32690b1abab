#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/model/game_rules.h"
#include "core/numbers/big_double.h"

class GameModel;
class SlotModel;
struct ShopBonusesData;

// Something that coins buy.
struct Purchase {
    enum class Kind { Pet, Units, ShopItem };

    Kind What;
    int Id;  // of the slot or the shop item
    Big::BigDouble Price;
    double Gain;  // the share that it adds to the income
    int Units = 0;
};

// What a keen player makes of the game at one moment: how fast the coins come in, and what is worth its
// price.
class Appraisal {
public:
    Appraisal(const GameModel& model, bool hasAds);

    // The first thing of that kind to buy now: what pays back soonest, as far as the coins go without putting
    // off something better.
    std::optional<Purchase> Due(Purchase::Kind kind) const;

    // Whether the coins would buy anything that makes a difference.
    bool IsAnythingWorthBuying() const;

    const ShopBonusesData* DueHeartItem() const;
    const ShopBonusesData* DueCrystalItem() const;
    bool IsPackageDue() const;
    bool DoesPrestigePay() const;

    double ShareOfIncome(int slotId) const { return _shares[slotId]; }

private:
    Big::BigDouble incomeOf(const SlotModel& slot, bool isAutomated) const;
    double gainOf(const ShopBonusesData& item) const;
    double secondsUntilAffordable(Big::BigDouble price) const;
    double secondsUntilPaidBack(const Purchase& purchase) const;
    const SlotModel* nextSlot() const;
    void considerPet(const SlotModel& slot);
    void considerUnits(const SlotModel& slot);

    const GameModel& _model;
    bool _hasAds;
    Big::BigDouble _income;  // each second
    std::array<double, GameRules::NumSlots> _shares{};
    std::vector<Purchase> _purchases;  // the best first
};
