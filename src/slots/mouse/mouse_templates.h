#pragma once

class GameView;
class Templates;

// The two mice and their runs.
void BuildMice(GameView& view);

// The quick mouse's popup.
void RegisterMouseTemplates(Templates& templates);
