/*
 * Turns a ladder of card totals into the figures of one level. At describes a rung by itself, and
 * Of adds the cards that the animal has gathered since reaching it.
 */
#include "slots/animals/animal_level.h"

#include <algorithm>

AnimalLevel AnimalLevel::Of(const AnimalsSettingsData& animal, LevelLadder ladder) {
    AnimalLevel figures = At(animal.GetLevel(ladder), ladder);
    // The ladder holds running totals: with 12 cards, a rung at 10 and the next at 15, this gives
    // 2 of 5. An empty ladder leaves 0 here, so it is not indexed.
    if (figures.NumCardsTillNextLevel != 0)
        figures.NumCards = animal.TotalCardsNumber() - ladder[figures.Level].CardsNumber;
    return figures;
}

AnimalLevel AnimalLevel::At(int level, LevelLadder ladder) {
    AnimalLevel figures;
    // Without rungs, top would be -1 and the clamp would have no valid range.
    if (ladder.empty()) return figures;

    const int top = static_cast<int>(ladder.size()) - 1;
    figures.Level = std::clamp(level, 0, top);
    figures.IsMaxLevel = figures.Level == top;

    const GachaBonusesSettingsData& rung = ladder[figures.Level];
    figures.NumPercentsBonus = static_cast<int>((rung.SoftCurrencyProfitMultiplier - 1) * 100);
    figures.IconColor = rung.IconBGColor;
    figures.BGColor = rung.CardBGColor;
    figures.AnimalBaseId = rung.AnimalBaseId;
    if (!figures.IsMaxLevel)
        figures.NumCardsTillNextLevel = ladder[figures.Level + 1].CardsNumber - rung.CardsNumber;
    return figures;
}

float AnimalLevel::Progress(int extraCards) const {
    if (NumCardsTillNextLevel <= 0) return 0;
    return static_cast<float>(NumCards + extraCards) / static_cast<float>(NumCardsTillNextLevel);
}
