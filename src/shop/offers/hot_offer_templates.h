#pragma once

class GameObject;
class GameView;

// The gift box on the board.
void BuildHotOfferButton(GameView& view);

void BuildHotOfferPopup(GameObject& root);
void BuildHotOfferPetPopup(GameObject& root);
