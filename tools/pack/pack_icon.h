#pragma once

#include <string>

#include "pack/content_file.h"

// Puts the picture into an icon theme as it stands and as PNGs at the sizes that menus, docks and task
// switchers ask for. `icon` is the theme's folder and the icon's name, as in "share/icons/hicolor/name".
void PackIcon(const ContentFile& picture, const std::string& icon);
