#pragma once

#include "engine/mvc/mvc.h"

class GameController;
class GameModel;
class GameView;

// The root of the game scene, through which every element reaches the model, the main view and the main
// controller.
class Game : public ApplicationBase<GameModel, GameView, GameController> {};
