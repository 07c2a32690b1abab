#pragma once

class EditSlotView;
class GameObject;
class GameView;

// The veil, the hint, the selector, and the view of the HUD's edit button. Slots built later lie over the
// veil.
void BuildEditMode(GameView& view);

// Makes `root`, which stands at the animal's feet, a slot's edit panel.
EditSlotView& BuildEditPanel(GameObject& root, int slotId);

// An animal's picture for that panel.
void BuildEditIcon(GameObject& root, int animalId);
