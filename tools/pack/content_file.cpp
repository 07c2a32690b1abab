#include "pack/content_file.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/files/files.h"

ContentFile ContentFile::Load(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return {path, std::move(*bytes)};
}

std::string ContentFile::Name() const {
    return std::filesystem::path(Path).stem();
}

// Unlike the player's own files, resources are for every user of the machine to read.
void WriteResource(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}
