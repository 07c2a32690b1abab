#pragma once

struct Scene;

// Fills the scene in which the game is played.
void BuildGameScene(Scene& scene);
