#pragma once

#include <string>
#include <string_view>

// A fresh, private folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const { return _path + '/' + std::string(name); }

private:
    std::string _path;
};
