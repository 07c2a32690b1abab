#pragma once

#include "core/game.h"

class Animator;
class Image;
class SlotModel;
class ValueText;

namespace Localization {
class TextLocalization;
}

// The overlay of a slot with an animal: the income that waits, the production bar, the message of a full
// charge, and the package that drops out now and then.
class ActiveSlotView : public ViewBase<Game> {
public:
    explicit ActiveSlotView(int id) : _id(id) {}

    // Every call grants exactly one package: when it has flown to its button, or as soon as it cannot.
    void PlayPackageAnimation();
    void StopPackageAnimation();

    GameObject* SoftValueGO = nullptr;
    ValueText* SoftValue = nullptr;
    Animator* Progress = nullptr;
    Image* ProgressBg = nullptr;
    Image* ProgressBar = nullptr;
    Image* ProgressBarInfinite = nullptr;  // for cycles too quick for a bar
    Animator* ChargedMessage = nullptr;
    Localization::TextLocalization* ChargedText = nullptr;
    GameObject* PackageAnimationGO = nullptr;

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;
    void OnQuit() override { StopPackageAnimation(); }

private:
    void updateIncome(const SlotModel& slot);
    void updateProgress(const SlotModel& slot, float deltaTime);
    void updateCharge(const SlotModel& slot);
    void announceCharge();
    Routine dropPackage();

    int _id;
    bool _isCharged = false;
    bool _isPackageWaiting = false;
};
