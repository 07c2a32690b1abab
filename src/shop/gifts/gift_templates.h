#pragma once

class FreeCrystalsButtonView;
class GameObject;
class Templates;

void RegisterGiftTemplates(Templates& templates);

// The jar of free crystals, hidden.
FreeCrystalsButtonView& BuildFreeCrystalsButton(GameObject& board);
