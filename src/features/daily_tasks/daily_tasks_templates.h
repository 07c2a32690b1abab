#pragma once

class GameView;
class Templates;

void RegisterDailyTasksTemplates(Templates& templates);

// Brings the task list's HUD button to life.
void BuildDailyTasksButton(GameView& view);
