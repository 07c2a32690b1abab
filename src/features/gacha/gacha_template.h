#pragma once

class GameView;

// Adds the package opening to the scene, and gives the HUD's package button its view and badge.
void BuildGacha(GameView& view);
