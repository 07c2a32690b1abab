#pragma once

class ActiveSlotView;
class GameObject;
class GameView;
class Templates;

// The nine slots, edit mode, and the effects of swiping and collecting.
void BuildSlots(GameView& view);

// "unit_prefab_N" and "edit_mode_unit_icon_N" for every animal.
void RegisterSlotTemplates(Templates& templates);

// Makes `root`, which stands at the animal's feet, the overlay of an active slot.
ActiveSlotView& BuildActiveSlotOverlay(GameObject& root, int slotId);
