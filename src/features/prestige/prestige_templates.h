#pragma once

class GameView;
class Templates;

// The limousine, the view of the HUD's prestige button, and the banner over the departure.
void BuildPrestige(GameView& view);

// The five popups of the prestige.
void RegisterPrestigeTemplates(Templates& templates);
