#pragma once

#include "core/game.h"

class ActiveSlotIngameView;
class ActiveSlotView;
class Collider;
class EditSlotView;

// One of the nine places on the board. It has a half in the world (the base and the animal) and a half on the
// canvas (figures, bars and buttons), and decides every frame which looks each of them shows.
class SlotView : public ViewBase<Game> {
public:
    // The four looks of either half.
    struct Looks {
        GameObject* Active = nullptr;
        GameObject* Locked = nullptr;
        GameObject* Unlocked = nullptr;
        GameObject* Edit = nullptr;
    };

    explicit SlotView(int id) : Id(id) {}

    // Shows the animal that the model names, or the slot's default one if it names none.
    void Init();

    // Shows the animal that has just moved in.
    void Init(int animalId);

    void Show();

    // Leaves only an empty base.
    void Hide();

    const int Id;
    GameObject* IngameGO = nullptr;
    Looks Ingame;
    Looks Overlay;
    Collider* TouchArea = nullptr;
    ActiveSlotView* ActiveView = nullptr;
    ActiveSlotIngameView* IngameActiveView = nullptr;
    EditSlotView* EditView = nullptr;

protected:
    void OnUpdate(float deltaTime) override;

private:
    void showAnimal(int animalId);
};
