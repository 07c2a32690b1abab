#pragma once

#include <array>
#include <cstdint>

#include "core/balance/daily_rows.h"
#include "platform/formats/record.h"

// The animal chosen for each cell of the reward calendar, kept so that a cell shows the same one until
// the calendar starts again.
class DailyRewardsAnimals {
public:
    static constexpr int CELLS = DAILY_REWARD_CELLS;
    static constexpr int NONE = -1;

    DailyRewardsAnimals() { CleanAnimals(); }

    int GetAnimalId(int cell) const { return isCell(cell) ? _animals[cell] : NONE; }
    bool IsAnimalSet(int cell) const { return GetAnimalId(cell) >= 0; }
    void CleanAnimals() { _animals.fill(NONE); }

    // Gives 0, or -1 for a cell that the calendar does not have.
    int SetAnimalId(int animalId, int cell) {
        if (!isCell(cell)) return -1;
        _animals[cell] = animalId;
        return 0;
    }

    bool operator==(const DailyRewardsAnimals&) const = default;

    RECORD_PRIVATE_FIELDS("DailyRewardsAnimals", _animals)

private:
    static bool isCell(int cell) { return cell >= 0 && cell < CELLS; }

    std::array<std::int32_t, CELLS> _animals;
};
