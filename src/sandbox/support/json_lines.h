#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/formats/value.h"

class FileWriter;

// A file of one JSON value a line that never grows beyond a given size: when it is full, the older half
// goes. The file is the game's alone, so its lines are kept in memory too, and every change goes through
// the writer: no frame waits for the disk, and a crash may tear the last line.
class JsonLines {
public:
    JsonLines(std::string path, std::size_t maxBytes, FileWriter& writer);

    void Append(const Value& value);
    void Clear();

    // Oldest first, leaving out any line that cannot be read.
    std::vector<Value> Read() const;

private:
    void keepWholeLinesWithin(std::size_t bytes);

    std::string _path;
    std::size_t _maxBytes;
    FileWriter& _writer;
    std::string _text;
};
