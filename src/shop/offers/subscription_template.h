#pragma once

class GameObject;

// Gives the HUD's crown its view and its way of coming and going.
void BuildSubscriptionButton(GameObject& button);

void BuildSubscriptionPopup(GameObject& root);
