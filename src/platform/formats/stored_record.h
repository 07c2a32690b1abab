#pragma once

#include <string_view>
#include <utility>

#include "platform/files/data_folder.h"
#include "platform/formats/json.h"
#include "platform/system/log.h"

// The record in a JSON file of the data folder, or a new one. A file that cannot be read is moved aside.
template <class Record>
Record LoadRecord(DataFolder& data, std::string_view file) {
    if (!data.Exists(file)) return {};
    try {
        return Json::Read<Record>(data.Read(file).value_or(""));
    } catch (const FormatError& error) {
        Log::Warning("{} cannot be read: {}", file, error.what());
        data.MoveAside(file);
        return {};
    }
}

// Waits for the disk.
template <class Record>
bool SaveRecord(DataFolder& data, std::string_view file, const Record& record) {
    return data.Write(file, Json::Write(record));
}

// Hands the record to the folder's writer.
template <class Record>
void QueueRecord(DataFolder& data, std::string_view file, const Record& record, FileWriter::Done done = {}) {
    data.Queue(file, Json::Write(record), std::move(done));
}
