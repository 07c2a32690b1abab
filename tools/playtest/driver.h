#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/account_settings.h"
#include "engine/engine.h"
#include "platform/files/temporary_folder.h"
#include "platform/host/host_options.h"
#include "platform/time/date_time.h"

class Application;
class GameModel;
class HeadlessHost;
class Sandbox;
struct GameState;

struct DriverOptions {
    HostOptions Host;  // with no `DataDir`, a temporary folder that lasts as long as the driver
    std::string CloudDir;
    DateTime Now = DateTime::FromCivil(2030, 1, 15, 12);
    std::string SystemLanguage = "en";
    std::optional<AccountSettings> Accounts;  // with none, those of the resources
    // As a window does, otherwise only a screenshot draws. While a picture that a frame shows is still
    // coming, the frame lasts a 60th of a second on the wall clock, as in a window, so that the workers have
    // the time they would have there.
    bool DrawsFrames = false;
    // Frames follow each other far faster than in a window, so after each the disk is given the time to
    // write what the frame handed over, outside the frame's own time.
    bool WaitsForTheDisk = true;
};

// The work on the main thread of the frames run since the last `TakeFrameTimes`, on the wall clock.
struct FrameTimes {
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    std::int64_t Frames = 0;
    std::int64_t Overlong = 0;  // longer than a frame at 60 per second
    std::int64_t Unready = 0;   // that showed a picture or a text without its own pixels, outside a screen
                                // that waits for its pictures before it appears
    double LongestSeconds = 0;

    void Add(double seconds, bool isReady);
};

// Why the driver could not do what it was asked.
class DriverError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Plays the real game with no window, on a virtual clock at 60 frames per second. Frames are only drawn for
// a screenshot. Destroying the driver is a kill: nothing is saved. What cannot be done throws a
// `DriverError`.
class Driver {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Read at each launch. A kill leaves the time, the screen's size and the network's state here.
    DriverOptions Options;

    // Makes a record the local save. The game must not be running.
    void InstallSave(const GameState& state);

    void Launch();
    void Kill();

    // Kills the game if it is running, lets that much time pass, and launches it on the same folders.
    void Relaunch(double secondsLater = 0);

    // Runs until the start routine has ended.
    void Ready();
    void Frame();
    void Wait(double seconds);

    // Runs until the condition holds; false if it still does not after that long.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    // Touches the centre of a visible object, whatever lies over it, and returns the object as it was then.
    ScreenObject Tap(std::string_view name);
    void Tap(Vec2 pixel);

    // A frame each.
    void Down(Vec2 pixel);
    void Move(Vec2 pixel);
    void Up();
    void Back();

    void Swipe(Vec2 from, Vec2 to, double seconds = 0.25);
    void Away(double seconds);
    void Network(NetworkReach network);
    void Network(bool reachable) { Network(reachable ? NetworkReach::On : NetworkReach::Off); }
    void Resize(PixelSize size);
    void Quit();

    // Broadcasts an event that has no payload.
    void SendEvent(std::string_view name);

    // The record that a save would write now.
    GameState State();

    std::vector<ScreenObject> Ui();
    std::optional<ScreenObject> Find(std::string_view name);
    void Shot(const std::string& path);

    FrameTimes TakeFrameTimes() { return std::exchange(_frameTimes, {}); }

    ::Engine& Engine();
    HeadlessHost& Host();

    // The outside services' switches. Each launch starts with new ones.
    ::Sandbox& Sandbox();
    GameModel& Model();

private:
    Application& application();
    ::Engine& runningEngine();
    void touch(HostEvent::Kind kind, Vec2 pixel);
    Vec2 requireFinger() const;

    TemporaryFolder _temporaryData;
    std::unique_ptr<HeadlessHost> _host;
    std::unique_ptr<Application> _application;
    std::optional<Vec2> _finger;
    std::int64_t _frames = 0;
    FrameTimes _frameTimes;
};
