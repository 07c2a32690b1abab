#pragma once

// How the desktop knows the window: by its title, and by the name of the desktop entry and icon that it
// belongs to, which is also its class.
struct WindowName {
    const char* Title = "";
    const char* DesktopId = "";
};
