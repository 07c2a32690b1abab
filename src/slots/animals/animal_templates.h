#pragma once

class Templates;

// "AnimalCard", "AnimalLevelUpPopup", "NewAnimalPopup" and "SelectAnimalPopupView".
void RegisterAnimalTemplates(Templates& templates);
