#pragma once

#include "sandbox/sheets/sheet_parts.h"

inline constexpr float SAMPLE_AD_SECONDS = 3;

// A sample ad that hides the game. It answers yes when its countdown has run out, and no to "Skip".
Sheet& BuildAdSheet(GameObject& root, const TextLookup& text, bool isSkippable);
