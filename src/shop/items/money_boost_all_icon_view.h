#pragma once

#include "core/game.h"

class ValueText;

// Shows the permanent income multiplier as it is and as one more purchase would make it, once there is one.
class MoneyBoostAllIconView : public ViewBase<Game> {
public:
    GameObject* TagGO = nullptr;  // holds the two values and the arrow between them
    ValueText* PrevValue = nullptr;
    ValueText* NextValue = nullptr;

    // What one more purchase adds.
    float Boost = 0;

protected:
    void OnUpdate(float deltaTime) override;
};
