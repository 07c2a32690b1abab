#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class Text;

namespace Localization {

// Keeps the text on its object in the current language and its font, with its placeholders filled. It
// refreshes when it comes into view, when the language changes, and when it is given another key.
class TextLocalization : public Component {
public:
    explicit TextLocalization(Text& text, std::string_view key = {}) : _text(text), _key(key) {}

    // Setting the key it already has costs one comparison. With no key at all the text is left alone.
    void SetKey(std::string_view key);

    // Shown in place of the key's text while it is not empty.
    void SetKeyVariant(std::string_view key);

    // `value` is asked at every refresh; call `Refresh` when its answer has changed.
    TextLocalization& Fill(std::string placeholder, std::function<std::string()> value);

    void Refresh();

    Text& Widget() const { return _text; }

    // Has the last word on the text, after the placeholders.
    std::function<std::string(std::string)> PostProcessText;

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    struct Placeholder {
        std::string Mark;
        std::function<std::string()> Value;
    };

    Text& _text;
    std::string _key;
    std::string _keyVariant;
    std::vector<Placeholder> _placeholders;
};

}  // namespace Localization

using Localization::TextLocalization;
