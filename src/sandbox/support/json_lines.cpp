/*
 * Mirrors a file of JSON lines in memory, where reading uses the text alone and each change is
 * also handed to the writer. Trimming down to half the limit makes room for many lines at once, so
 * the whole file is seldom rewritten.
 */
#include "sandbox/support/json_lines.h"

#include <sstream>
#include <string_view>
#include <utility>

#include "platform/files/file_writer.h"
#include "platform/files/files.h"
#include "platform/formats/json.h"
#include "platform/system/log.h"

JsonLines::JsonLines(std::string path, std::size_t maxBytes, FileWriter& writer)
    : _path(std::move(path)), _maxBytes(maxBytes), _writer(writer) {
    // A write still pending is newer than what is on the disk.
    if (auto pending = _writer.Pending(_path)) {
        _text = std::move(pending->Bytes);
    } else {
        _text = ReadFile(_path).value_or("");
    }
    keepWholeLinesWithin(_maxBytes);
}

void JsonLines::Append(const Value& value) {
    const std::string line = Json::Print(value) + '\n';
    // With a limit of 1000, a line of 501 bytes is dropped, while one of 500 fits beside the 500
    // that trimming may leave.
    if (line.size() > _maxBytes / 2) return;
    if (_text.size() + line.size() > _maxBytes) keepWholeLinesWithin(_maxBytes / 2);
    if (_text.size() + line.size() > _maxBytes) return;
    _text += line;
    _writer.Append(_path, line);
}

void JsonLines::Clear() {
    _text.clear();
    _writer.Remove(_path);
}

std::vector<Value> JsonLines::Read() const {
    std::vector<Value> values;
    std::istringstream lines(_text);
    for (std::string line; std::getline(lines, line);) {
        try {
            values.push_back(Json::Parse(line));
        } catch (const FormatError& error) {
            Log::Warning("Sandbox: a line of {} cannot be read: {}", _path, error.what());
        }
    }
    return values;
}

// A line torn by a crash is left out, so that the next one starts a line of its own.
void JsonLines::keepWholeLinesWithin(std::size_t bytes) {
    std::string_view kept = std::string_view(_text).substr(0, _text.rfind('\n') + 1);
    // The search starts one byte early so that a line beginning exactly at the cut survives.
    if (kept.size() > bytes) kept.remove_prefix(kept.find('\n', kept.size() - bytes - 1) + 1);
    if (kept.size() == _text.size()) return;
    _text = std::string(kept);
    _writer.Queue(_path, _text);
}
