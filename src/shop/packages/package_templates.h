#pragma once

class GameObject;

// The shop's package page, and the notice that stands in for it until enough slots have been unlocked.
void BuildPackagePage(GameObject& page);
void BuildLockedPackagePage(GameObject& page);
