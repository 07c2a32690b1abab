#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

#include "platform/host/host_options.h"
#include "platform/system/log.h"

// What the `main` of the game and of its tools have in common. CLI11 is slow to compile, so only a file with
// a `main` includes this.

inline void AddHostOptions(CLI::App& line, HostOptions& host, std::string& cloudDir) {
    const auto setSize = [&host](const std::string& text) {
        const auto size = ParseScreenSize(text);
        if (size)
            host.Size = *size;
        else
            throw CLI::ValidationError("--size", fmt::format("expected WxH with sides from {} to {}",
                                                             SMALLEST_SCREEN_SIDE, LARGEST_SCREEN_SIDE));
    };
    line.add_option("--data-dir", host.DataDir, "The folder for saves and settings")->type_name("DIR");
    line.add_option("--cloud-dir", cloudDir, "The folder that stands in for the cloud")->type_name("DIR");
    line.add_option("--seed", host.Seed, "The seed of the random numbers")->type_name("N");
    line.add_option_function<std::string>("--size", setSize, "The screen's size; 1280x720 by default")
        ->type_name("WxH");
    line.add_flag("--offline", host.Offline, "Play as if there were no network");
}

// Parses the arguments and runs the program. Whatever stops it becomes one line and a non-zero exit status.
inline int RunCommandLine(CLI::App& line, int argc, char** argv, const std::function<int()>& program) {
    constexpr int FAILURE = 1, BAD_USAGE = 2;
    try {
        line.parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        return line.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return BAD_USAGE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return FAILURE;
    }
}
