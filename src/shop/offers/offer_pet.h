#pragma once

class GameModel;

// The animal that comes with a paid offer.
namespace OfferPet {

inline constexpr int LEVEL = 3;

// The last animal that the player has yet to meet or, when all are known, the last with the fewest cards.
int Choose(const GameModel& model);

// Gives the animal the cards that it lacks for that level. One that is further keeps what it has.
void RaiseToLevel(GameModel& model, int animalId, int level = LEVEL);

// Closes every popup and presents the animal: as a new one, unless it had outgrown the offer's level.
void Introduce(int animalId);

}  // namespace OfferPet
