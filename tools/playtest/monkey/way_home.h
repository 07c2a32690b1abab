#pragma once

class Driver;
class Random;

// Finds the way to the main screen from wherever the game is, by touch alone: it closes what is open, sits
// out ads and a candy rain, and sees a prestige through. There the animals and the HUD must be in view,
// nothing may be left over, a tap must collect and the shop must open. Throws a `DriverError` if not.
void RequirePlayableMainScreen(Driver& game, Random& random);
