#pragma once

class GameView;
class Templates;

void RegisterDailyRewardsTemplates(Templates& templates);

// Brings the calendar's HUD button to life.
void BuildDailyRewardsButton(GameView& view);
