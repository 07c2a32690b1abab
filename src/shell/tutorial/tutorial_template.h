#pragma once

class GameView;
class Templates;

void RegisterTutorialTemplates(Templates& templates);

// Adds the banner and the hand, which wait for `GameView::ShowTutorial`.
void BuildTutorial(GameView& view);
