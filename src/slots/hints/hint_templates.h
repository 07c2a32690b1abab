#pragma once

class GameView;
class Templates;

// The place of the toasts: on the wall at the top left, clear of the animals and of the middle of popups.
void BuildSlotHints(GameView& view);

// "SlotHint", "TaskHint" and the toasts of what can be gained.
void RegisterHintTemplates(Templates& templates);
