#pragma once

#include <span>
#include <string>
#include <string_view>

// A source of a resource. Packing reports whatever is wrong with one by throwing.
struct ContentFile {
    static ContentFile Load(const std::string& path);

    // The file's name without folder or extension.
    std::string Name() const;

    std::string Path;
    std::string Bytes;
};

using ContentFiles = std::span<const ContentFile>;

// Writes a resource, making its folder if need be.
void WriteResource(const std::string& path, std::string_view bytes);
