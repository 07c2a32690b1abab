/*
 * Formats a message on the caller's side, with the format string checked against its arguments at
 * compile time, then passes the finished text and its level to `Write`, the single point through
 * which the three helpers go.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

// The engine log: one line for each message, on standard error.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
