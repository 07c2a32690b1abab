#pragma once

class GameObject;

// The shop screen, hidden, with its `ShopView`.
void BuildShopScreen(GameObject& root);
