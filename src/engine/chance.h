#pragma once

// The game's random draws. They come from the platform's seeded source, so a script replays exactly.

// In [from, to).
int RandomInt(int from, int to);

// In [from, to].
float RandomFloat(float from = 0, float to = 1);

// Whether a draw in [0, 1] falls below `probability`.
bool Chance(double probability);

// In [from, to], for what only meets the eye: it leaves the game's own draws undisturbed.
float Jitter(float from, float to);
