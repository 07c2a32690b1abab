#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/model/currencies.h"
#include "core/model/game_rules.h"
#include "core/model/model_tables.h"
#include "core/model/saved_progress.h"
#include "core/model/slot_model.h"
#include "core/model/transient_state.h"
#include "engine/events/signal.h"

struct GameState;

// The whole state of the running game, which controllers and views read and write directly, and the values
// that follow from it. The plain fields are in the bases, sorted by where their values come from. When the
// model starts it applies the balance tables and the save, and broadcasts `MODEL_DATA_LOADED`.
class GameModel : public ModelBase<Game>,
                  public GameRules,
                  public ModelTables,
                  public SavedProgress,
                  public TransientState {
public:
    using Currencies = ::Currencies;
    using ShopItems = std::vector<const ShopBonusesData*>;

    GameModel();

    void OnStart() override;

    // Reads the built-in tables and applies them. Throws, and leaves the game as it was, if they are
    // unreadable.
    void LoadBalance();

    // Rebuilds the slots and the shop from the tables, and loads the cloud copy or else the local save.
    void SetData(BalanceTables tables);

    // Coins, crystals and hearts. Setting a larger amount raises `CurrencyGrew`.
    Big::BigDouble SoftCurrency() const { return _softValue; }
    double HardValue() const { return _hardValue; }
    Big::BigDouble ResetValue() const { return _resetValue; }
    void SetSoftCurrency(Big::BigDouble value);
    void SetHardValue(double value);
    void SetResetValue(Big::BigDouble value);

    // Sums of big numbers are a hair off, so these take an amount that is all but the price as equal to it.
    bool HasCoins(Big::BigDouble price) const;
    bool HasHearts(Big::BigDouble price) const;
    void SpendCoins(Big::BigDouble price);
    void SpendHearts(Big::BigDouble price);

    // Setting a larger amount broadcasts `XP_ADDED`.
    double PlayerXP() const { return _playerXP; }
    void SetPlayerXP(double value);

    // The experience that it takes to reach a level.
    double GetLevelXP(std::uint64_t level) const;

    // The text key of a level's rank. Past the end of the table the ranks start again.
    std::string RankOfLevel(std::uint32_t level) const;

    // By how many percent the hearts raise all income.
    Big::BigDouble TotalResetBonusPercent() const;

    // The hearts that a prestige would pay now.
    Big::BigDouble CurrentResetCurrencyIncome() const;

    // Coins for each minute away.
    Big::BigDouble IdleIncomeSpeed() const;

    // By how much a candy rain multiplies the income that waits in the slots.
    float ShortTermBonusFactor() const {
        return ShortTermBonusMultiplier * AdditionalShortTermBonusMultiplier;
    }

    // The share that invited friends add to all income.
    double FriendsBoost() const;

    bool IsInterstitialsEnabled() const;
    bool IsFirstResetItemBought() const;
    int AnimalsDiscovered() const;
    int CountActiveSlots() const;

    // The items with a price in coins, and those with a price in hearts, cheapest first.
    const ShopItems& SoftCurrencyItemList() const { return _softCurrencyItemList; }
    const ShopItems& ResetCurrencyItemList() const { return _resetCurrencyItemList; }
    const ShopBonusesData* FindShopItem(int id) const;
    bool IsShopItemUsed(int id) const;

    // Not bought yet, and of use to a pet that is there.
    bool IsShopItemAvailable(const ShopBonusesData& item) const;

    // Moves `LastTimeStamp` to now, unless the time since then is still owed to the player.
    void StampTime();

    // The time since `LastTimeStamp`; none if there is no stamp or it lies ahead.
    TimeSpan TimeAway() const;

    Signal<Currencies> CurrencyGrew;

    // Always `NumSlots` of them, at addresses that never change.
    std::vector<SlotModel> Slots;

    // The record last read from the cloud, if any.
    std::shared_ptr<const GameState> CloudGameState;

private:
    void takeBonusSettings(const IngameBonusSettingsData& settings);
    void takeTables(BalanceTables& tables);
    void buildSlots(const BalanceTables& tables);
    void buildShop();
    void restoreUnsetValues();
    void markUsedOffers();
    void repairAmounts();

    Big::BigDouble _softValue;
    double _hardValue = 0;
    Big::BigDouble _resetValue;
    double _playerXP = 0;
    ShopItems _softCurrencyItemList;
    ShopItems _resetCurrencyItemList;
};
