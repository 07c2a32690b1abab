#pragma once

class GameView;
class Templates;

void RegisterShopTemplates(Templates& templates);

// Adds the shop screen and the ways into it to the main screen.
void BuildShop(GameView& view);
