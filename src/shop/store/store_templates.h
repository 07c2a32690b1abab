#pragma once

class GameView;
class Templates;

// The crystal packs' card, and the popups of everything that is sold for money.
void RegisterStoreTemplates(Templates& templates);

// The hot offer on the board, and the subscription's button.
void BuildOfferButtons(GameView& view);
