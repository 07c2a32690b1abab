/*
 * Turns the command line into `DriverOptions`, then launches the game and feeds it a script from a
 * file or standard input, with the answers on standard output. Parsing fills the locals of `main`
 * by reference, and the callback given to `RunCommandLine` uses them afterwards. The exit code
 * tells whether every command succeeded.
 */
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include "app/command_line.h"
#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"
#include "platform/files/files.h"
#include "platform/formats/format_error.h"
#include "platform/time/time_source.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace {

const std::map<std::string, NetworkReach> NETWORK_WORDS{
    {"machine", NetworkReach::Machine}, {"on", NetworkReach::On}, {"off", NetworkReach::Off}};

// Without a text the machine's own local time is used, so such runs start at a different time each
// day.
DateTime startTime(const std::string& text) {
    if (text.empty()) return SystemTime().LocalTime();
    if (const auto time = DateTime::Parse(text)) return *time;
    throw CLI::ValidationError("--now", "expected a time such as 2030-01-31T12:00:00");
}

GameState readRecord(const std::string& path) {
    const auto text = ReadFile(path);
    if (!text) throw DriverError("cannot read " + path);
    try {
        return GameStateManager::LoadFromJson(*text);
    } catch (const FormatError& error) {
        // Names the file, which the format error alone cannot know.
        throw DriverError(path + ": " + error.what());
    }
}

bool playScript(const DriverOptions& options, const std::string& recordPath, const std::string& scriptPath) {
    std::ifstream file(scriptPath);
    // With no path the stream is never opened and goes unused. A script that cannot be opened is
    // refused here, before a driver is built.
    if (!scriptPath.empty() && !file) throw DriverError("cannot read " + scriptPath);
    Driver driver(options);
    // The record has to be in the data folder before the launch.
    if (!recordPath.empty()) driver.InstallSave(readRecord(recordPath));
    driver.Launch();
    return RunScript(driver, scriptPath.empty() ? std::cin : file, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    std::string now;
    std::string recordPath;
    std::string scriptPath;
    int slowSyncMilliseconds = 0;

    CLI::App line("Plays Zummerby with no window, one command a line, and answers each with a line of JSON.",
                  "playtest");
    AddHostOptions(line, options.Host, options.CloudDir);
    line.add_option("--now", now, "The local time at which both clocks start")
        ->type_name("2030-01-31T12:00:00");
    line.add_flag("--development", options.Host.Development, "Behave as a development build");
    // The transformer turns the word into its `NetworkReach` and rejects words that are not in the
    // map.
    line.add_option("--network", options.Host.Network,
                    "on, off, or machine to follow the machine's routes as the game does; on by default")
        ->transform(CLI::CheckedTransformer(NETWORK_WORDS))
        ->type_name("on|off|machine");
    line.add_flag("--draw", options.DrawsFrames, "Draw every frame as a window does, and time each");
    line.add_option(
            "--slow-sync", slowSyncMilliseconds,
            "Make every sync of a written file, and of its folder, take that much longer, as on a slow disk")
        ->check(CLI::Range(0, 10000))
        ->type_name("MS");
    line.add_option("--from-json", recordPath, "A save record to install as the local save first")
        ->check(CLI::ExistingFile);
    line.add_option("script", scriptPath, "The commands; standard input by default")
        ->check(CLI::ExistingFile);

    return RunCommandLine(line, argc, argv, [&] {
        options.Now = startTime(now);
        std::optional<SlowSync> slowDisk;
        // Declared outside `playScript`, so the delay lasts until the driver in there has been
        // destroyed. Zero leaves the disk at its own speed.
        if (slowSyncMilliseconds > 0) slowDisk.emplace(std::chrono::milliseconds(slowSyncMilliseconds));
        return playScript(options, recordPath, scriptPath) ? 0 : 1;
    });
}
