#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "platform/time/time_source.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace {

DateTime startTime(const std::string& text) {
    if (text.empty()) return SystemTime().LocalTime();
    if (const auto time = DateTime::Parse(text)) return *time;
    throw CLI::ValidationError("--now", "expected a time such as 2030-01-31T12:00:00");
}

bool playScript(const DriverOptions& options, const std::string& scriptPath) {
    std::ifstream file(scriptPath);
    if (!scriptPath.empty() && !file) throw DriverError("cannot read " + scriptPath);
    Driver driver(options);
    driver.Launch();
    return RunScript(driver, scriptPath.empty() ? std::cin : file, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    std::string now;
    std::string scriptPath;

    CLI::App line("Plays Zummerby with no window, one command a line, and answers each with a line of JSON.",
                  "playtest");
    AddHostOptions(line, options.Host, options.CloudDir);
    line.add_option("--now", now, "The local time at which both clocks start")
        ->type_name("2030-01-31T12:00:00");
    line.add_flag("--development", options.Host.Development, "Behave as a development build");
    line.add_option("script", scriptPath, "The commands; standard input by default")
        ->check(CLI::ExistingFile);

    return RunCommandLine(line, argc, argv, [&] {
        options.Now = startTime(now);
        return playScript(options, scriptPath) ? 0 : 1;
    });
}
