#include "platform/system/log.h"

#include <cstdio>

void Log::Write(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}
