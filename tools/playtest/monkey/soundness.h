#pragma once

#include <vector>

class Driver;
struct ScreenObject;

// What must hold of the running game at any moment. Each of these throws a `DriverError` that names what
// does not.

// No amount of the model is negative or not finite. Holds trivially until a game is loaded.
void RequireSoundAmounts();

// No text shows a placeholder that was never filled, or a number that is none.
void RequireSoundTexts(const std::vector<ScreenObject>& screen);

// Loading would change nothing in the record that a save would write now.
void RequireRecordNeedsNoRepair(Driver& game);
