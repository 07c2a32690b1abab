/*
 * Holds whole numbers in a map that is filled from the data folder at construction and handed back
 * as one text at `Flush`. `SetInt` only marks a change; the mark decides whether `Flush` queues
 * anything.
 */
#include "platform/files/settings.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>
#include <utility>

#include "platform/files/data_folder.h"

namespace {
constexpr std::string_view SETTINGS_FILE = "settings.ini";
}

Settings::Settings(DataFolder& data) : _data(data) {
    std::istringstream lines(data.Read(SETTINGS_FILE).value_or(""));
    for (std::string line; std::getline(lines, line);) readLine(line);
}

void Settings::readLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    int value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data() + equals + 1, end, value);
    // The number must fill the rest of the line: "volume=7" stores 7, while "volume=7x", "volume="
    // and a number too large for an int are dropped. The last line for a name wins.
    if (error == std::errc{} && stop == end) _values[std::string(line.substr(0, equals))] = value;
}

std::optional<int> Settings::GetInt(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

void Settings::SetInt(std::string_view name, int value) {
    // Setting the value already held causes no write.
    if (GetInt(name) == value) return;
    _values[std::string(name)] = value;
    _isChanged = true;
}

// The settings live as long as their folder, which tells of a write only while it lives.
void Settings::Flush() {
    if (!std::exchange(_isChanged, false)) return;
    std::string text;
    for (const auto& [name, value] : _values) text += fmt::format("{}={}\n", name, value);
    // The mark was cleared before queuing, so a later `SetInt` can set it again; `|=` keeps that
    // mark even when this write succeeds.
    _data.Queue(SETTINGS_FILE, std::move(text), [this](bool written) { _isChanged |= !written; });
}
