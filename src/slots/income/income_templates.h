#pragma once

class GameView;
class Templates;

// The pill under the coin counter.
void BuildIdleIncomeSpeed(GameView& view);

// The popup that explains the idle income, and the time skip's.
void RegisterIncomeTemplates(Templates& templates);
