#pragma once

class GameView;

// The rank's name and button on the level bar, and the toast of a new level.
void BuildPlayerLevel(GameView& view);
