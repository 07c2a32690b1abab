#pragma once

#include "shell/localization/text_localization.h"

class GameView;

// Fills `root` with the game's name, its pets and the version. Gives the label for the hint.
TextLocalization& BuildTitleScreen(GameObject& root);

// The preloader's screen once more, over the game scene until that is ready to be played.
void BuildPreloaderBackground(GameView& view, GameObject& canvas);
