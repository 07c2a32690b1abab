#pragma once

#include "core/game.h"

class Animator;
class Image;
struct UnitNuberBonusData;
namespace Localization {
class TextLocalization;
}

// One toast: an icon and a line of text that slide in, stay for a moment and leave.
class SlotHintView : public ViewBase<Game> {
public:
    void SetMilestone(int animalId, const UnitNuberBonusData& milestone);
    void SetMessage(std::string_view message);

    void Show();

    // Leaves now, and is then destroyed.
    void DestroyGO();

    Image* Icon = nullptr;
    Localization::TextLocalization* Message = nullptr;
    Animator* Motion = nullptr;

private:
    Routine stay();
    Routine leave();
};
