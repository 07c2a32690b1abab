#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class DataFolder;

// The stored settings: whole numbers by name, kept apart from the save as "name=value" lines. Changes reach
// the disk at `Flush`. A line that cannot be read counts as absent.
class Settings {
public:
    explicit Settings(DataFolder& data);

    std::optional<int> GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);

    // Hands the file to the folder's writer if anything has changed. After a failed write the next call
    // tries again.
    void Flush();

private:
    void readLine(std::string_view line);

    DataFolder& _data;
    std::map<std::string, int, std::less<>> _values;
    bool _isChanged = false;
};
