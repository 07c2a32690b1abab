#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/numbers/big_double.h"
#include "engine/scene/component.h"

class Text;

// Writes figures into a text. Views set them every frame, so one is only formatted when it has changed.
class ValueText : public Component {
public:
    explicit ValueText(Text& text) : _text(text) {}

    // "1.23M", "42", "1.5" and "3h:42m".
    void SetAmount(Big::BigDouble amount);
    void SetInteger(std::int64_t number);
    void SetDecimal(float number);
    void SetTime(double seconds);
    void SetText(std::string_view text);

    // What stands before and after every figure.
    ValueText& Between(std::string_view prefix, std::string_view suffix = {});

    Text& Widget() const { return _text; }

private:
    // A time's units are words of the current language.
    void OnCreate() override;

    template <class T>
    bool changesTo(T value);
    void show(std::string_view figure);

    Text& _text;
    std::string _prefix;
    std::string _suffix;
    std::string _figure;
    std::string _whole;
    std::variant<std::monostate, Big::BigDouble, std::int64_t, float, double> _shown;
};
