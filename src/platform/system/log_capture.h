#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/log.h"

// While it lives, the log goes here instead of to standard error. The newest capture takes the lines.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    // The lines as they would have been printed.
    const std::string& Text() const { return _text; }
    bool Contains(std::string_view part) const { return _text.find(part) != std::string::npos; }

    const std::vector<std::string>& Errors() const { return _errors; }

    void Clear();

private:
    friend void Log::Write(Log::Level level, std::string_view message);

    std::string _text;
    std::vector<std::string> _errors;
};
