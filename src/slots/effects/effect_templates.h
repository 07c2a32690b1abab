#pragma once

class GameView;

// A trail for each finger.
void BuildSwipeTrails(GameView& view);

// The coins that fly to their counter, and the stars that fly to the level.
void BuildCollectPools(GameView& view);
