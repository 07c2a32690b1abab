/*
 * Restacks a column of buttons each frame, giving height only to those that are enabled and
 * displayed.
 */
#include "shell/hud/button_column.h"

#include "engine/scene/game_object.h"
#include "shell/hud/sliding_view.h"

ButtonColumn& ButtonColumn::Add(const Component& button, float height) {
    _places.push_back({&button.Object(), height});
    return *this;
}

void ButtonColumn::OnStart() {
    // Needs at least one button, since `front` on an empty vector is undefined. Later moves do not
    // shift this base.
    _bottom = _places.front().Button->Position.Y;
    for (Place& place : _places) place.View = place.Button->Get<SlidingView>();
}

// A button on its way out stays where it is.
void ButtonColumn::OnUpdate(float /*deltaTime*/) {
    float y = _bottom;
    for (const Place& place : _places) {
        if (!place.View->IsEnabled() || !place.View->IsDisplayed()) continue;
        place.Button->Position.Y = y;
        y += place.Height;
    }
}
