#pragma once

#include <cstddef>
#include <vector>

#include "core/model/package_card.h"

class GameModel;

// Decides what a package holds: at most one animal card, and currency cards for the rest. Every package
// without an animal raises the chance for the next one, so the fourth is sure to have one. That run of bad
// luck is not saved.
class PackageDraw {
public:
    static constexpr int MAX_ITEMS = 3;

    std::vector<PackageCard> Draw(const GameModel& model);

private:
    bool drawsAnimal(const GameModel& model, bool isLucky) const;

    std::size_t _currentUnitChance = 0;
};
