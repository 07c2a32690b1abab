#pragma once

// Lowers the calling thread below the priority of the main thread, so that the game's own helpers that no
// frame waits for (the music loader, the thread that frees textures, the file writer) never hold up a
// frame when the machine is busy. A thread calls it on itself as it starts; where the system allows no such
// thing, it does nothing.
void RunBelowTheMainThread();

// The calling thread's priority as the system counts it (on Linux its nice value): higher yields sooner.
int ThreadNiceness();
