#pragma once

#include "engine/scene/game_object.h"

class Text;

// The place for a frame counter. It is switched off: it hides its object as the scene starts.
class FPSDisplay : public Component {
public:
    Text* Label = nullptr;

private:
    void OnStart() override { Object().SetActive(false); }
};
