#pragma once

class GameObject;

void BuildSubscriptionPopup(GameObject& root);
