/*
 * Checks package draws by statistics where chance decides and by exact amounts where it does not.
 * The fixture keeps one drawing object per test, because the chance of an animal depends on the
 * draws before it. Card counts in the model decide which animals can still come.
 */
#include "features/gacha/package_draw.h"

#include <algorithm>
#include <array>
#include <map>

#include "play/game_test.h"
#include "shop/packages/package_views.h"

class PackageDrawTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    void SetLevelOfAll(std::size_t level) {
        for (AnimalsSettingsData& animal : Model().AnimalsSettings) {
            // Subtracts the starting cards, so that both together reach the level's threshold
            // exactly.
            animal.NumCards = Model().GachaBonusSettings.at(level).CardsNumber - animal.StartCardsNumber;
            animal.IsActivated = true;
        }
    }

    int DrawAnimal() {
        const std::vector<PackageCard> cards = Packages.Draw(Model());
        EXPECT_LE(std::ranges::count_if(cards, &PackageCard::IsAnimal), 1);
        // Cards without an animal carry a negative id, so the maximum is the animal if there is
        // one. The draw must hold at least one card, as an empty range has no maximum.
        return std::ranges::max(cards, {}, &PackageCard::AnimalId).AnimalId;
    }

    // The share of packages with an animal, by the number without one that came before.
    void ExpectChances(std::array<double, 4> chances) {
        std::array<double, 4> drawn{}, hits{};
        // Runs past 4000 until a hit ends the current streak, so the next call starts with no
        // misses. A fourth miss in a row would throw at the array access, which enforces the
        // certain hit after three.
        for (int i = 0, misses = 0; i < 4000 || misses > 0; ++i) {
            ++drawn.at(misses);
            const bool hit = DrawAnimal() >= 0;
            hits[misses] += hit ? 1 : 0;
            misses = hit ? 0 : misses + 1;
        }
        for (std::size_t i = 0; i < chances.size(); ++i)
            EXPECT_NEAR(hits[i] / drawn[i], chances[i], 0.05) << i;
    }

    PackageDraw Packages;
};

TEST_F(PackageDrawTest, TheChanceOfAnAnimalClimbsUntilOneComesAndIsHigherForABeginner) {
    ExpectChances({0.4, 0.6, 0.8, 1});
    SetLevelOfAll(1);
    ExpectChances({0.1, 0.2, 0.5, 1});
}

TEST_F(PackageDrawTest, AnAnimalCloseToItsDiscoveryIsFavouredAndOneAtTheTopNeverComes) {
    Model().IsPetCardGuarantied = true;
    SetLevelOfAll(Model().GachaBonusSettings.size() - 1);
    EXPECT_EQ(DrawAnimal(), PackageCard::NO_ANIMAL);

    // Among three candidates, one card doubles an undiscovered animal's weight.
    for (const auto& [id, cards] : {std::pair{9, 0}, {10, 1}, {11, 2}}) {
        Model().AnimalsSettings[id].NumCards = cards;
        Model().AnimalsSettings[id].Weight = 10;
    }
    std::map<int, int> drawn;
    for (int i = 0; i < 2000; ++i) ++drawn[DrawAnimal()];
    EXPECT_EQ(drawn.size(), 3U);
    // The weights become 10, 20 and 10, so 2000 draws split into about 500, 1000 and 500.
    EXPECT_NEAR(drawn[9], 500, 80);
    EXPECT_NEAR(drawn[10], 1000, 80);
}

TEST_F(PackageDrawTest, ACurrencyCardPaysAShareOfWhatIsHeldButAtLeastThree) {
    struct Case {
        const char* Type;
        float Amount;
        double Paid;
    };
    Model().SetSoftCurrency(1000);
    Model().SetResetValue(410);
    // A multiplier pays only its surplus: 1.5 on 1000 coins gives 500, and 1.03 on 410 gives 12.3,
    // paid as 12. A multiplier of 1 would pay nothing, so the minimum of 3 applies.
    for (const Case& row : {Case{"multiplyCoins", 1.5F, 500}, Case{"multiplyCoins", 1, 3},
                            Case{"multiplyLove", 1.03F, 12}, Case{"addToGems", 10, 10}}) {
        Model().LotteryRewards = {{row.Type, 10, row.Amount}};
        for (const PackageCard& card : Packages.Draw(Model())) {
            if (card.IsAnimal()) continue;
            EXPECT_DOUBLE_EQ(card.Amount.ToDouble(), row.Paid) << row.Type;
        }
    }
}

TEST_F(PackageDrawTest, TheCoinPriceKeepsRisingBeyondTheRangeOfADouble) {
    Model().LotterySoftCurrencyProgression = {1000, 0.1};
    Model().CurrentGachaPackageBought = 10;
    EXPECT_NEAR(SoftPackagePrice(Model()).ToDouble(), 2718.28, 0.01);
    Model().CurrentGachaPackageBought = 100'000;
    // The price is 1000 times e to the power of 0.1 per package bought. For 100,000 packages that
    // is 1000 times e^10000, about 8.8068e4345, while a double ends near 1.8e308.
    EXPECT_EQ(SoftPackagePrice(Model()).Exponent(), 4345);
    EXPECT_NEAR(SoftPackagePrice(Model()).Numerator(), 8.8068, 0.001);
}
