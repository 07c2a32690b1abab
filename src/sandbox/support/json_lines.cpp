#include "sandbox/support/json_lines.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/files/file_writer.h"
#include "platform/files/files.h"
#include "platform/formats/json.h"
#include "platform/system/log.h"

JsonLines::JsonLines(std::string path, std::size_t maxBytes, FileWriter& writer)
    : _path(std::move(path)), _maxBytes(maxBytes), _writer(writer) {
    keepWholeLinesWithin(_maxBytes);
}

void JsonLines::Append(const Value& value) {
    const std::string line = Json::Print(value) + '\n';
    if (line.size() > _maxBytes / 2) return;
    if (_size + line.size() > _maxBytes) keepWholeLinesWithin(_maxBytes / 2);
    if (_size + line.size() > _maxBytes) return;
    // While the shortened file waits for the disk, a line goes with it.
    if (auto pending = _writer.Pending(_path)) {
        _writer.Queue(_path, *pending + line);
        _size += line.size();
    } else if (std::ofstream(_path, std::ios::app | std::ios::binary) << line << std::flush) {
        _size += line.size();
    }
}

void JsonLines::Clear() {
    if (_writer.Pending(_path)) {
        _writer.Queue(_path, "");
        _size = 0;
    } else if (std::remove(_path.c_str()) == 0) {
        _size = 0;
    }
}

std::string JsonLines::text() const {
    if (auto pending = _writer.Pending(_path)) return std::move(*pending);
    return ReadFile(_path).value_or("");
}

std::vector<Value> JsonLines::Read() const {
    std::vector<Value> values;
    std::istringstream lines(text());
    for (std::string line; std::getline(lines, line);) {
        try {
            values.push_back(Json::Parse(line));
        } catch (const FormatError& error) {
            Log::Warning("Sandbox: a line of {} cannot be read: {}", _path, error.what());
        }
    }
    return values;
}

void JsonLines::keepWholeLinesWithin(std::size_t bytes) {
    const std::string whole = text();
    std::string_view kept = std::string_view(whole).substr(0, whole.rfind('\n') + 1);
    if (kept.size() > bytes) kept.remove_prefix(kept.find('\n', kept.size() - bytes - 1) + 1);
    if (kept.size() < whole.size()) _writer.Queue(_path, std::string(kept));
    _size = kept.size();
}
