#pragma once

#include <functional>

#include "sandbox/support/surroundings.h"

// The way from a stand-in to the server that it pretends to have. Tests set the two fields.
class Connection {
public:
    static constexpr const char* FAILURE_TEXT = "The server could not be reached.";
    static constexpr float USUAL_DELAY = 0.25f;

    explicit Connection(const Surroundings& around) : _around(around) {}

    // False while the device is offline, too.
    bool IsUp() const;

    // Calls back after `Delay`, telling whether the connection is up at that moment.
    void Call(std::function<void(bool reached)> arrived) const;

    float Delay = USUAL_DELAY;  // in seconds
    bool IsFailing = false;

private:
    Surroundings _around;
};
