#pragma once

class GameObject;
class GameView;

// The three currency counters along the top, with the idle income under the first.
void BuildDashboard(GameView& view, GameObject& parent);

// The level star and the experience bar in the top left corner.
void BuildLevelBar(GameView& view, GameObject& parent);

// The buttons down both sides of the screen.
void BuildSideButtons(GameView& view, GameObject& parent);
