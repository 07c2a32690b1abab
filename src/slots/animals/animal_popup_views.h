#pragma once

#include <vector>

#include "shell/popups/pop_up_view.h"

class LevelupAnimalCardView;
class ParticleSystem;
struct SoundEffect;

// Good news about the animal `CurrentAnimalIdToLevelUp`. Its button only appears once the show is over.
class AnimalCelebrationPopupView : public PopUpView {
public:
    GameObject* SubmitContainerGO = nullptr;

protected:
    void celebrate(const SoundEffect& fanfare, float secondsUntilSubmit);

private:
    Routine showSubmitAfter(float seconds);
};

// An animal's old and new level, side by side.
class AnimalLevelUppopupView : public AnimalCelebrationPopupView {
public:
    void ShowMessage() override;

    LevelupAnimalCardView* Card_0 = nullptr;
    LevelupAnimalCardView* Card_1 = nullptr;
};

// An animal that the player meets for the first time.
class NewAnimalPopupView : public AnimalCelebrationPopupView {
public:
    void ShowMessage() override;

    Localization::TextLocalization* AnimalName = nullptr;
    Localization::TextLocalization* Description = nullptr;
    std::vector<ParticleSystem*> Particles;

protected:
    void onSubmitPressed() override;
};
