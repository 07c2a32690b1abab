#pragma once

#include "engine/widgets/text.h"

// Colours the first text at or below its object.
class TextColor : public Component {
public:
    explicit TextColor(::Color color = {0.98828125F, 0.96875F, 0.203125F}) : Color(color) {}

    ::Color Color;

protected:
    void OnStart() override { Object().GetInChildren<Text>()->Tint = Color; }
};
