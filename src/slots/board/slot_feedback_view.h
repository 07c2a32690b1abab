#pragma once

#include "core/game.h"

class SlotView;

// Shows what the slot economy reports. It sits on an object that is never hidden.
class SlotFeedbackView : public ViewBase<Game> {
protected:
    void OnStart() override;

private:
    void onActivated(int slotId);
    void onCollected(int slotId);
    void onExperienceFound(int slotId);
    void onPackageFound(int slotId);
    void onAnimalLeft(int slotId);

    static SlotView& slotView(int slotId);
};
