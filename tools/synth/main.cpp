/*
 * Turns each recipe named on the command line into a WAV file below the output folder. A recipe
 * that fails is reported on stderr and the rest are still made; the exit code is 0 if all
 * succeeded, 1 if one failed and 2 for too few arguments.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>

#include "synth/mixing/mixer.h"
#include "synth/mixing/wav.h"
#include "synth/score/parser.h"

namespace fs = std::filesystem;

namespace {

void writeClip(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

// Makes OUTPUT/effects/Name.wav of .../effects/Name.score, or says why not in the way a compiler would.
bool synthesise(const fs::path& recipe, const fs::path& output) {
    try {
        const fs::path clip = output / recipe.parent_path().filename() / (recipe.stem().string() + ".wav");
        // The clip is rendered before writeClip opens the file, so a faulty recipe leaves an
        // earlier clip untouched.
        writeClip(clip, Synth::EncodeWav(Synth::Render(Synth::LoadScore(recipe.string()))));
        return true;
    } catch (const Synth::ScoreError& error) {
        fmt::print(stderr, "{}:{}: error: {}\n", recipe.string(), error.Line, error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", recipe.string(), error.what());
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "Usage: synth OUTPUT_FOLDER RECIPE...\n");
        return 2;
    }
    bool succeeded = true;
    // Unlike &&, &= still runs synthesise after a failure.
    for (const char* recipe : std::span(argv + 2, argv + argc)) succeeded &= synthesise(recipe, argv[1]);
    return succeeded ? 0 : 1;
}
