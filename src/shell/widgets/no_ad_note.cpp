/*
 * Polls the network and switches an icon and its label between two looks.
 */
#include "shell/widgets/no_ad_note.h"

#include "core/utility.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/image.h"
#include "shell/localization/text_localization.h"

void NoAdNote::refresh() {
    const bool isOffline = !Utility::IsNetworkReachable();
    // The initial -1 equals neither 0 nor 1, so the first call fills both widgets; later ones act
    // only on a change.
    if (static_cast<int>(isOffline) == _shown) return;
    _shown = static_cast<int>(isOffline);
    _icon.SetPicture(isOffline ? "offline" : "video");
    _icon.Object().Grey = !isOffline;
    _label.SetKey(isOffline ? "NoInternet.Title" : "Shop.NoVideo");
}
