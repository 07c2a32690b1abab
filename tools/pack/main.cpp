/*
 * A command line tool that loads all the sources into memory, hands them to the packer that the
 * resource's name selects, and turns an exception from either step into a message and a failing
 * exit code, by which the build can tell.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "pack/pack_art.h"
#include "pack/pack_balance.h"
#include "pack/pack_icon.h"
#include "pack/pack_texts.h"

namespace {

void pack(const std::string& resource, ContentFiles sources, const std::string& output) {
    if (resource == "art") return PackArt(sources, output);
    if (resource == "game_balance") return WriteResource(output, PackBalance(sources));
    if (resource == "localization") return WriteResource(output, PackTexts(sources));
    if (resource == "icon") {
        // The check in main rules out an empty list, so what this turns away is a second picture.
        if (sources.size() != 1) throw std::runtime_error("an icon is made from one picture");
        return PackIcon(sources.front(), output);
    }
    throw std::runtime_error("there is no such resource");
}

}  // namespace

// Checks the sources of one resource and turns them into what the game loads. The build runs it.
int main(int argc, char** argv) {
    // The program's own name counts too: four means a resource, an output and at least one source.
    if (argc < 4) {
        fmt::print(stderr, "usage: pack RESOURCE OUTPUT SOURCE...\n");
        return EXIT_FAILURE;
    }
    try {
        std::vector<ContentFile> sources;
        for (int i = 3; i < argc; ++i) sources.push_back(ContentFile::Load(argv[i]));
        pack(argv[1], sources, argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack: error: {}: {}\n", argv[1], error.what());
        return EXIT_FAILURE;
    }
}
