/*
 * Settles the log when a test's capture is destroyed: expected texts that no error holds are
 * failures, and so are errors that hold no expected text, unless errors are allowed.
 */
#include "support/checked_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

CheckedLog::~CheckedLog() {
    const auto holds = [](const std::string& error, const std::string& part) {
        return error.find(part) != std::string::npos;
    };
    for (const std::string& part : _expected) {
        const bool isLogged =
            std::ranges::any_of(Errors(), [&](const auto& error) { return holds(error, part); });
        if (!isLogged) ADD_FAILURE() << "no error was logged that holds: " << part;
    }
    for (const std::string& error : Errors()) {
        const bool isExpected =
            std::ranges::any_of(_expected, [&](const auto& part) { return holds(error, part); });
        if (!isExpected && !_allowsErrors) ADD_FAILURE() << "an error was logged: " << error;
    }
    // Comes last so that failures added above print the log too.
    if (testing::Test::HasFailure()) std::fputs(Text().c_str(), stderr);
}
