#pragma once

#include <string>

#include "engine/widgets/text.h"

// A text that breaks a long value in two, at the last space that its first line has room for.
class MultylineText : public Text {
public:
    using Text::Text;

    void SetMLText(std::string value);

    int MaxLineLength = 13;  // in characters
};
