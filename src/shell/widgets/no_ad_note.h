#pragma once

#include "engine/scene/component.h"

class Image;

namespace Localization {
class TextLocalization;
}

// Says why a button for an ad cannot be pressed: that there is no connection while the network is out of
// reach, and otherwise that no video is ready yet.
class NoAdNote : public Component {
public:
    NoAdNote(Image& icon, Localization::TextLocalization& label) : _icon(icon), _label(label) {}

protected:
    void OnEnable() override { refresh(); }
    void OnUpdate(float /*deltaTime*/) override { refresh(); }

private:
    void refresh();

    Image& _icon;
    Localization::TextLocalization& _label;
    int _shown = -1;  // whether it says that there is no connection, once it says anything
};
