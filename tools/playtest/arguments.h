#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/geometry.h"

// The words that follow a command's name. Reading one as what it is not throws a `DriverError`.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    std::size_t Count() const { return _words.size(); }

    // All of them as they were written, for a name or a path that may hold spaces.
    const std::string& Text() const { return _text; }

    double Number(std::size_t index, double least, double most) const;
    double Seconds() const;
    bool IsPixel() const;
    Vec2 Pixel() const;

private:
    std::string _text;
    std::vector<std::string> _words;
};

std::string_view WithoutMargins(std::string_view text);
