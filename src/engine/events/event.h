#pragma once

#include <string_view>

// A named event. The payload is part of the constant, so a wrong listener does not compile.
template <class... Args>
struct Event {
    std::string_view Name;
};

// A named notice for the controllers, sent through `ElementBase::Notify`.
template <class... Args>
struct Notice {
    std::string_view Name;
};
