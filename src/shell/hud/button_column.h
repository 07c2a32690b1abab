#pragma once

#include <vector>

#include "engine/scene/component.h"

class SlidingView;

// Stacks the HUD buttons of one side from the bottom up, so that one that the player has yet to earn leaves
// no gap. The column begins where its first button was built.
class ButtonColumn : public Component {
public:
    // `height` is the way up to the next one. The button has its `SlidingView` by the time the scene starts.
    ButtonColumn& Add(const Component& button, float height);

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    struct Place {
        GameObject* Button;
        float Height;
        const SlidingView* View = nullptr;
    };

    std::vector<Place> _places;
    float _bottom = 0;
};
