/*
 * Plays the game one frame at a time: an input goes to the engine as a host event and, except for
 * a quit, a frame then lets the game act on it. `Launch` builds a host and the application on top
 * of it, and `Kill` copies what must outlive them into `Options`, which the next launch reads.
 * `_finger` holds a position while the simulated finger is down, so that moves and lifts without a
 * press are refused. Feeding the game input throws before a launch and after the game has quit.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/application.h"
#include "core/game.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"
#include "core/utility_helper.h"
#include "engine/events/event_broadcaster.h"
#include "platform/files/data_folder.h"
#include "platform/formats/nrbf.h"
#include "platform/graphics/png.h"
#include "platform/host/headless_host.h"

namespace {

constexpr double LONGEST_START_SECONDS = 120;

// Rounds to the nearest frame, so 0.25 seconds are 15 frames and anything under half a frame is
// none.
std::int64_t framesIn(double seconds) {
    return std::llround(seconds * Driver::FRAMES_PER_SECOND);
}

// A frame is no whole number of ticks, so the clock is moved from one such reading to the next.
TimeSpan lengthOf(std::int64_t frames) {
    // Multiplying before dividing keeps the error below one tick. The differences between readings
    // add up, so any 60 frames in a row move the clock by exactly one second.
    return {frames * TimeSpan::TICKS_PER_SECOND / Driver::FRAMES_PER_SECOND};
}

}  // namespace

Driver::Driver(DriverOptions options) : Options(std::move(options)) {
    if (Options.Host.DataDir.empty()) Options.Host.DataDir = _temporaryData.Path();
}

// Defined here because the header only declares `Application` and `HeadlessHost`, which the
// `unique_ptr` members need complete to destroy.
Driver::~Driver() = default;

void Driver::InstallSave(const GameState& state) {
    DataFolder data(Options.Host.DataDir);
    if (!data.Write(GameStateManager::FILE_NAME, Nrbf::Write(state)))
        throw DriverError("cannot install the save");
}

void Driver::Launch() {
    if (_application) throw DriverError("the game is already running");
    // A launch whose application failed to construct leaves its host behind. Assigning alone would
    // build the new host while that one still existed.
    _host.reset();
    _host = std::make_unique<HeadlessHost>(Options.Host, Options.Now, Options.SystemLanguage);
    _application = std::make_unique<Application>(
        _host->Platform(), ApplicationOptions{Options.Host.Size, Options.CloudDir, Options.Accounts});
}

void Driver::Kill() {
    if (!_application) return;
    // Everything kept for the next launch has to be read before the resets below.
    Options.Now = _host->Time().LocalTime();
    Options.Host.Size = Engine().ScreenSize();
    // Off stays `Offline`, which a test may clear to let the next launch have the network it had before.
    const NetworkReach network = _host->Platform().Device.Network();
    Options.Host.Offline = network == NetworkReach::Off;
    if (network != NetworkReach::Off) Options.Host.Network = network;
    // The application was given the host's platform, so it goes first. The members are declared in
    // the order that gives the destructor the same sequence.
    _application.reset();
    _host.reset();
    _finger.reset();
}

void Driver::Relaunch(double secondsLater) {
    Kill();
    // This must follow `Kill`, which overwrites `Now` with the game's clock. If nothing was
    // running, the time is added to the `Now` already there.
    Options.Now = Options.Now + TimeSpan::FromSeconds(secondsLater);
    Launch();
}

void Driver::Ready() {
    if (WaitUntil([this] { return application().IsReady(); }, LONGEST_START_SECONDS)) return;
    throw DriverError(fmt::format("the game is not ready after {} seconds", LONGEST_START_SECONDS));
}

void FrameTimes::Add(double seconds, bool isReady) {
    ++Frames;
    Unready += isReady ? 0 : 1;
    // Exactly a 60th of a second is not overlong: 20 ms counts, 16 ms does not.
    Overlong += seconds > FRAME_SECONDS ? 1 : 0;
    LongestSeconds = std::max(LongestSeconds, seconds);
}

void Driver::Frame() {
    ::Engine& engine = runningEngine();
    // Launches do not reset the count. Only the difference between neighbouring readings matters,
    // so it may start anywhere.
    ++_frames;
    _host->Time().Advance(lengthOf(_frames) - lengthOf(_frames - 1));
    if (!Options.DrawsFrames) {
        engine.Step(1.0F / FRAMES_PER_SECOND);
    } else {
        const auto begun = std::chrono::steady_clock::now();
        engine.Step(1.0F / FRAMES_PER_SECOND);
        engine.BuildDrawList();
        // Taken before the sleep below, so that the waiting does not count as work.
        _frameTimes.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count(),
                        engine.ShowsWholeButForAwaited());
        if (!engine.IsDrawnWhole())
            std::this_thread::sleep_until(begun +
                                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(FrameTimes::FRAME_SECONDS)));
    }
    if (Options.WaitsForTheDisk) _host->Platform().Data.Writer().Wait();
}

void Driver::Wait(double seconds) {
    const ::Engine& engine = runningEngine();
    // A quit ends the wait early without an error, whereas another `Frame` would throw.
    for (auto left = framesIn(seconds); left > 0 && !engine.HasQuit(); --left) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so zero seconds
    // test it once and run nothing. If the game quits while it still does not hold, `Frame`
    // throws.
    for (auto left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

ScreenObject Driver::Tap(std::string_view name) {
    auto object = Find(name);
    if (!object) throw DriverError(fmt::format("nothing named {} is on screen", name));
    Tap(object->Area.Centre());
    object->Object = nullptr;  // the tap may have destroyed it
    return *object;
}

void Driver::Tap(Vec2 pixel) {
    Down(pixel);
    // The press alone may make the game quit, and lifting the finger would then throw.
    if (!Engine().HasQuit()) Up();
}

void Driver::Down(Vec2 pixel) {
    if (_finger) throw DriverError("the finger is already down");
    touch(HostEvent::Kind::TouchDown, pixel);
}

void Driver::Move(Vec2 pixel) {
    requireFinger();
    touch(HostEvent::Kind::TouchMove, pixel);
}

void Driver::Up() {
    touch(HostEvent::Kind::TouchUp, requireFinger());
    // `touch` stores the position again, so the finger can only be cleared after it.
    _finger.reset();
}

void Driver::Back() {
    runningEngine().Handle({HostEvent::Kind::Back});
    Frame();
}

void Driver::Swipe(Vec2 from, Vec2 to, double seconds) {
    // At least one move, so that even a swipe of no duration reaches `to`. The default 0.25
    // seconds make 15 moves, 17 frames with the press and the lift.
    const auto steps = std::max<std::int64_t>(framesIn(seconds), 1);
    Down(from);
    for (std::int64_t step = 1; step <= steps; ++step)
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Up();
}

void Driver::Away(double seconds) {
    runningEngine().Handle({HostEvent::Kind::Pause});
    _finger.reset();
    // The clock jumps in one go, with no frames run for the time away.
    _host->Time().Advance(TimeSpan::FromSeconds(seconds));
    Engine().Handle({HostEvent::Kind::Resume});
    Frame();
}

void Driver::Network(NetworkReach network) {
    Host().Platform().Device.SetNetwork(network);
    // The helper may not exist yet early in a launch.
    if (UtilityHelper::Exists()) UtilityHelper::Get().CheckNetwork();  // so that no script has to wait
}

void Driver::Resize(PixelSize size) {
    runningEngine().Handle({.What = HostEvent::Kind::Resize, .Size = size});
    Frame();
}

void Driver::Quit() {
    // No frame follows, since `Frame` refuses an engine that has quit.
    runningEngine().Handle({HostEvent::Kind::Quit});
}

void Driver::SendEvent(std::string_view name) {
    EventBroadcaster& events = runningEngine().Events();
    if (events.HasPayload(name)) throw DriverError(fmt::format("the event {} needs a payload", name));
    events.Broadcast(Event<>{name});
    Frame();
}

GameState Driver::State() {
    GameModel* model = Game::Exists() ? Game::Instance().Model : nullptr;
    if (!model || !model->IslocalDataLoaded) throw DriverError("the game has not loaded yet");
    return GameStateManager::GetGameState(*model);
}

std::vector<ScreenObject> Driver::Ui() {
    return Engine().DescribeScreen();
}

std::optional<ScreenObject> Driver::Find(std::string_view name) {
    return Engine().FindVisible(name);
}

void Driver::Shot(const std::string& path) {
    if (!WritePng(path, Engine().Screenshot())) throw DriverError("cannot write " + path);
}

// Still answers after a quit, so the screen can be described or captured then. What drives the
// game goes through `runningEngine` instead.
Engine& Driver::Engine() {
    return application().Engine();
}

Sandbox& Driver::Sandbox() {
    return application().Sandbox();
}

HeadlessHost& Driver::Host() {
    if (!_host) throw DriverError("the game is not running");
    return *_host;
}

GameModel& Driver::Model() {
    if (!Game::Exists()) throw DriverError("the game scene is not loaded yet");
    return *Game::Instance().Model;
}

Application& Driver::application() {
    if (!_application) throw DriverError("the game is not running");
    return *_application;
}

Engine& Driver::runningEngine() {
    if (Engine().HasQuit()) throw DriverError("the game has quit");
    return Engine();
}

void Driver::touch(HostEvent::Kind kind, Vec2 pixel) {
    runningEngine().Handle({.What = kind, .Position = pixel});
    _finger = pixel;
    Frame();
}

Vec2 Driver::requireFinger() const {
    if (!_finger) throw DriverError("the finger is not down");
    return *_finger;
}
