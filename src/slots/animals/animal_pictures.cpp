/*
 * Ties animal ids and base ids to picture names. An animal's id is its position in the table of
 * drawings, so a new drawing belongs at the end: one put in between would shift the pictures of
 * all ids after it. The aliases must be registered before the icon names can stand for a drawing.
 */
#include "slots/animals/animal_pictures.h"

#include "engine/graphics/pictures.h"

namespace {

// By animal id. The rows' own names are overwritten by the save, so pictures do not depend on them.
constexpr const char* DRAWINGS[] = {
    "kitten",   "puppy",    "bunny", "hamster",  "piglet",  "penguin", "fox",       "panda",   "owl",
    "duckling", "lamb",     "frog",  "hedgehog", "calf",    "turtle",  "raccoon",   "koala",   "monkey",
    "lion",     "elephant", "deer",  "crab",     "giraffe", "octopus", "crocodile", "unicorn", "dragon"};

constexpr std::string_view BASE_PREFIX = "base_";
constexpr std::string_view BASES[] = {"base_wood",    "base_silver", "base_gold",
                                      "base_diamond", "base_pillow", "base_super_pillow"};

}  // namespace

void RegisterAnimalPictures() {
    Pictures& pictures = Pictures::Get();
    for (int id = 0; const char* drawing : DRAWINGS) {
        pictures.Alias(AnimalIcon(id), drawing);
        pictures.Alias(AnimalLotteryIcon(id), drawing);
        pictures.Alias("edit_mode_" + AnimalIcon(id), drawing);
        ++id;
    }
}

int DrawnAnimalCount() {
    return static_cast<int>(std::size(DRAWINGS));
}

std::string AnimalIcon(int animalId) {
    return "unit_icon_" + std::to_string(animalId);
}

std::string AnimalLotteryIcon(int animalId) {
    return "lottery_" + AnimalIcon(animalId);
}

std::string_view BasePicture(std::string_view baseId) {
    for (const std::string_view picture : BASES) {
        // The whole rest of the name must match: "pillow" finds "base_pillow" and not
        // "base_super_pillow". The view returned points into constant text, so it stays valid.
        if (picture.substr(BASE_PREFIX.size()) == baseId) return picture;
    }
    return {};
}
