#pragma once

#include <functional>

#include "engine/scene/component.h"

// One dialog of a stand-in, on the root of its objects. It keeps touches and the back key from the game,
// springs in, and goes when it is answered.
class Sheet : public Component {
public:
    // Runs once, with the answer.
    std::function<void(bool)> Answered;

    GameObject* Card = nullptr;
    bool CancelsOnBack = true;

    void Answer(bool yes);

protected:
    void OnEnable() override;
    void OnScreenResized() override { fitToScreen(); }

private:
    void fitToScreen();
};
