#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/geometry.h"

class GameObject;

// One thing that is on screen, as a test or a script sees it.
struct ScreenObject {
    GameObject* Object = nullptr;
    std::string Name;
    Rect Area;              // the pixels of it that are in view
    bool Tappable = false;  // a touch at the centre of `Area` reaches it
    std::optional<std::string> Text;
    bool Overflows = false;
};

// Every object in view that has a name or a text, back to front.
std::vector<ScreenObject> DescribeScreen();

// The frontmost object in view of that name, a tappable one for choice. "ExitPopUp/Submit" is a "Submit"
// anywhere below an "ExitPopUp".
std::optional<ScreenObject> FindVisible(std::string_view path);
