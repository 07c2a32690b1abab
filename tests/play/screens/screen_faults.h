#pragma once

#include <string>
#include <vector>

// What a program can see to be wrong with the screen as it is now, a sentence for each fault: a key or a
// placeholder that shows, a missing glyph, a text that overflows, a button too small for a thumb, and texts,
// buttons and props that overlap or lie off screen. What a backdrop covers is left out; the part of a list
// that is scrolled out of view is not.
std::vector<std::string> FindScreenFaults();
