#pragma once

class GameObject;

// The wall, the floor and the furniture that is only there to be looked at. It fills a screen of any shape,
// and leaves out whatever would end up under the dashboard or the side buttons.
void BuildRoom(GameObject& layer);
