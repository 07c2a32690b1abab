/*
 * Builds a picture of an animal on its base, scaled as one through their common root, and lets
 * either picture be changed later.
 */
#include "slots/animals/animal_on_base.h"

#include "engine/motion/animator.h"
#include "slots/animals/animal_pictures.h"

void AnimalOnBase::SetAnimal(int animalId, bool silhouette) const {
    Animal->SetPicture(AnimalIcon(animalId));
    Animal->Tint = AnimalTint(silhouette);
}

void AnimalOnBase::SetBase(std::string_view baseId) const {
    const std::string_view picture = BasePicture(baseId);
    // An id without a picture hides the base; a later id that has one brings it back.
    Base->Object().SetActive(!picture.empty());
    if (!picture.empty()) Base->SetPicture(picture);
}

AnimalOnBase AddAnimalOnBase(GameObject& parent, const Spot& spot) {
    constexpr Vec2 SIZE{300, 330};
    GameObject& root = AddObject(parent, {spot.At, SIZE, spot.Name, spot.Anchor});
    // Height alone sets the zoom: a spot 165 high halves both pictures, and its width is not
    // looked at.
    if (spot.Size.Y > 0) root.Zoomed(spot.Size.Y / SIZE.Y);

    Image& base = AddImage(root, {{0, -99}, {}, "AnimalBase"}, BasePicture("wood"));
    Image& animal = AddImage(root, {{0, -98}, {}, "AnimalIcon"}, AnimalIcon(0));
    MakeBreathe(animal.Object().Pivoted(Anchors::BOTTOM));
    return {&root, &base, &animal};
}

// The first and last keys are equal, so the loop has no jump. At 1.1 s the animal is 3.5% taller
// and 1.5% narrower.
void MakeBreathe(GameObject& animal) {
    constexpr float PERIOD = 2.2F;
    animal.Add<Animator>()
        .Add("Breathe")
        .Keys(animal, Channel::ScaleY, {{0, 1}, {PERIOD / 2, 1.035F}, {PERIOD, 1}})
        .Keys(animal, Channel::ScaleX, {{0, 1}, {PERIOD / 2, 0.985F}, {PERIOD, 1}})
        .Looping();
}
