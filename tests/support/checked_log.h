#pragma once

#include <string>
#include <vector>

#include "platform/system/log_capture.h"

// Keeps the log quiet during a test and prints it if the test fails. A logged error is itself a failure,
// unless the test has said that it expects it.
class CheckedLog : public LogCapture {
public:
    ~CheckedLog();

    // At least one error must hold this text, and those that do are no failure.
    void ExpectError(std::string part) { _expected.push_back(std::move(part)); }

    // For a test that provokes errors of many kinds.
    void AllowErrors() { _allowsErrors = true; }

private:
    std::vector<std::string> _expected;
    bool _allowsErrors = false;
};
