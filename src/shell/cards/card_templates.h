#pragma once

#include "platform/graphics/geometry.h"

class CardView;
class GameObject;
class Templates;

inline constexpr Vec2 PACKAGE_CARD_SIZE{360, 530};

// What the cards of a package share: the button, the back, the turn and its sparkles. Gives the object to
// build the front in.
GameObject& BuildTurningCard(CardView& view);

// "CurrencyCard".
void RegisterCardTemplates(Templates& templates);
