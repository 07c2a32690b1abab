#pragma once

#include "core/game.h"
#include "core/numbers/big_double.h"

// Pays the cards of a package as they are turned, and chooses the popup for an animal's new level.
class GachaController : public ControllerBase<Game> {
protected:
    void OnStart() override;

private:
    void onGetSoftCurrency(Big::BigDouble amount);
    void onOpenCard(int animalId);
    Routine presentAnimal(int animalId);
};
