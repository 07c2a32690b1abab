/*
 * Sends each log line to the most recently made capture still alive, or to the error stream when
 * there is none.
 */
#include "platform/system/log.h"

#include <cstdio>
#include <vector>

#include "platform/system/log_capture.h"

namespace {
std::vector<LogCapture*> captures;
}

void Log::Write(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    const std::string line = fmt::format("{}{}\n", prefix, message);
    if (captures.empty()) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        return;
    }
    captures.back()->_text += line;
    // Errors are also kept one by one, as the bare message without prefix or newline.
    if (level == Level::Error) captures.back()->_errors.emplace_back(message);
}

LogCapture::LogCapture() {
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Removes by address, so captures may end in any order.
    std::erase(captures, this);
}

void LogCapture::Clear() {
    _text.clear();
    _errors.clear();
}
