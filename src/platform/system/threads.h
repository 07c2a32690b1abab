#pragma once

// Lets the calling thread give way to the others, and most of all to the one that draws the frames. Where
// the system allows no such thing, it does nothing.
void LowerThisThreadsPriority();
