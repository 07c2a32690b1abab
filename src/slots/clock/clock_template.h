#pragma once

class GameView;

// The clock on the wall with its hint, and the big one that whirls over the screen when time is skipped.
void BuildClock(GameView& view);
