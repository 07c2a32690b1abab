/*
 * Starts the game in a window. `main` sets defaults, lets the command line override them, and
 * hands `play` to `RunCommandLine`, which turns an exception into a logged line and a non-zero
 * exit status. `play` then loops until the engine has quit: events go to `Handle`, and the seconds
 * that `NextFrame` returns drive `Step`, followed by `Draw`.
 */
#include <random>

#include "app/application.h"
#include "app/command_line.h"
#include "platform/window/window_host.h"

namespace {

constexpr WindowName NAME{.Title = "Zummerby", .DesktopId = ZUMMERBY_DESKTOP_ID};
constexpr PixelSize ICON_SIZE{128, 128};

Bitmap windowIcon(const Platform& platform) {
    return platform.Rasterizer.Picture(platform.Resources.Load("art/app_icon.svg").value_or(""), ICON_SIZE);
}

void play(const HostOptions& options, const std::string& cloudDir) {
    // Declared before `application`, so it is destroyed after it: the application is built on this
    // host's platform.
    WindowHost host(NAME, options);
    host.SetIcon(windowIcon(host.Platform()));
    Application application(host.Platform(), {host.Size(), cloudDir});
    Engine& engine = application.Engine();
    while (!engine.HasQuit()) {
        const float seconds = host.NextFrame([&engine](const HostEvent& event) { engine.Handle(event); });
        engine.Step(seconds);
        engine.Draw();
    }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): all that can fail at run time is inside `RunCommandLine`
int main(int argc, char** argv) {
    HostOptions options{.Seed = std::random_device()(),
                        .Network = NetworkReach::Machine,
                        .Development = ZUMMERBY_DEVELOPMENT};
    std::string cloudDir;

    CLI::App line("Zummerby, an idle game about a cosy pet home.", "zummerby");
    line.set_version_flag("--version", ZUMMERBY_VERSION);
    AddHostOptions(line, options, cloudDir);

    return RunCommandLine(line, argc, argv, [&] {
        // Runs after parsing, so the default folder is looked up only when `--data-dir` has left
        // the field empty.
        if (options.DataDir.empty()) options.DataDir = DataFolder::DefaultPath();
        play(options, cloudDir);
        return 0;
    });
}
