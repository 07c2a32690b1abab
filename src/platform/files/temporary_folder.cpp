/*
 * Makes a uniquely named folder in the system's temporary place and deletes it on destruction.
 */
#include "platform/files/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "zummerby-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot create the temporary folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    // A failed removal is passed over, as an exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
