#pragma once

class GameView;
class Templates;

// The jukebox is the long-term bonus, and the candy rain the short-term one.
void BuildJukebox(GameView& view);
void BuildLongTermBonusCounter(GameView& view);
void BuildShortTermBonus(GameView& view);

void RegisterLongTermBonusTemplates(Templates& templates);
void RegisterShortTermBonusTemplates(Templates& templates);
