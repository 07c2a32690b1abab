#pragma once

class ActiveSlotIngameView;
class GameObject;
class Image;

// Each of these is measured from the middle of the base, where the animal's feet are.

// The plain wooden base.
Image& AddSlotBase(GameObject& parent);

// An animal's figure, with an animator for "ShowUp", "Idle", "Tap", "Stroke" and the trigger "MakeRareMove".
void BuildAnimal(GameObject& root, int animalId);

// Makes `root` the in-world look of an active slot.
ActiveSlotIngameView& BuildActiveSlotIngame(GameObject& root, int slotId);
