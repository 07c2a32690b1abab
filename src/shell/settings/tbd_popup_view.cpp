/*
 * Writes the game's version and build number into the popup's message on start, replacing any text
 * it held.
 */
#include "shell/settings/tbd_popup_view.h"

#include <fmt/core.h>

#include "core/config/game_config.h"
#include "engine/widgets/text.h"
#include "shell/localization/text_localization.h"

void TBDPopupView::OnStart() {
    Message->Widget().SetText(
        fmt::format("Version: {}\nBuild number: {}", GameConfig::VERSION, GameConfig::BUILD_NUMBER));
}
