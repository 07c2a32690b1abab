/*
 * Holds the random actions, from single taps to lost networks and restarts. `drawAction` picks one
 * by weight; it notes what it does for the trail, sends events straight to the engine and runs a
 * few frames. Every choice comes from `_random`, so an added or removed draw changes all that
 * follows for a given seed. An action may leave the game quit, after which `runFrames` does
 * nothing and the caller restarts it.
 */
#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "engine/scene/game_object.h"
#include "platform/files/files.h"
#include "platform/formats/json.h"
#include "playtest/monkey/monkey.h"
#include "playtest/monkey/soundness.h"
#include "sandbox/sandbox.h"
#include "services/sign_in/firebase_manager.h"

namespace {

using Kind = HostEvent::Kind;

// In seconds, three days. It is raised to a random power: 0 gives one second, 0.5 about 509
// seconds, 1 the full three days.
constexpr double LONGEST_ABSENCE = 3 * 86400;

// Every shape, mostly small: each new size has all the pictures drawn afresh.
constexpr PixelSize SCREEN_SIZES[] = {{1280, 720}, {640, 360}, {512, 384}, {648, 300}, {480, 300}};

// A restart is slow, so the button that leads to one gets few taps.
constexpr std::string_view QUIT_BUTTON = "ExitPopUp/Panel/Submit";
// As unlikely as an ordinary button that has been tapped 9999 times, since 1 / sqrt(10000) is
// 0.01.
constexpr float QUIT_APPEAL = 0.01F;

// Ancestors without a name are left out. Objects with equal paths share one count in `_taps`.
std::string pathOf(const GameObject& object) {
    std::string path = object.Name;
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        if (!above->Name.empty()) path = above->Name + '/' + path;
    }
    return path;
}

// The pointers lead into a sandbox that the next launch replaces, so they must not be kept across
// a restart.
std::vector<AdSource*> adSourcesOf(Sandbox& sandbox) {
    return {&sandbox.TieredAds.Source, &sandbox.EngineAds.Source, &sandbox.CachedVideos.Source,
            &sandbox.IncentivizedAds.Source};
}

std::vector<Connection*> serversOf(Sandbox& sandbox) {
    return {&sandbox.Store.Server, &sandbox.Social.Server, &sandbox.CloudAuth.Server,
            &sandbox.CloudStorage.Server};
}

}  // namespace

Monkey::Step Monkey::drawAction() {
    // The shares add up to 10,000 and have to go on doing so when one is changed.
    static constexpr std::pair<int, Step> PER_TEN_THOUSAND[] = {
        {5740, &Monkey::tapTarget},   {400, &Monkey::tapTwice},     {500, &Monkey::tapTwoTargets},
        {900, &Monkey::tapAnywhere},  {150, &Monkey::hold},         {600, &Monkey::swipe},
        {300, &Monkey::scrabble},     {200, &Monkey::turnWheel},    {450, &Monkey::pressBack},
        {400, &Monkey::wait},         {150, &Monkey::leave},        {80, &Monkey::switchNetwork},
        {60, &Monkey::upsetServices}, {60, &Monkey::playElsewhere}, {4, &Monkey::resize},
        {6, &Monkey::restart}};
    int draw = _random.Int(0, 10'000);
    for (const auto& [share, action] : PER_TEN_THOUSAND) {
        // A draw of 6000 becomes 260 after `tapTarget` and -140 after `tapTwice`, which is
        // therefore chosen.
        if ((draw -= share) < 0) return action;
    }
    return &Monkey::tapTarget;
}

void Monkey::tapTarget() {
    const Vec2 target = drawTarget();
    // Press and lift go out with no frame between them, unlike `Driver::Tap`, which runs one after
    // each.
    send(Kind::TouchDown, 0, target);
    send(Kind::TouchUp, 0, target);
    runFrames(_random.Int(2, 10));
}

void Monkey::tapTwice() {
    const Vec2 target = drawTarget();
    note("> and again");
    for (Kind kind : {Kind::TouchDown, Kind::TouchUp, Kind::TouchDown, Kind::TouchUp}) send(kind, 0, target);
    runFrames(4);
}

// Both fingers lift in one frame, at times with the back key, so that two things happen at once.
void Monkey::tapTwoTargets() {
    // Both are drawn before the first press. The list is evaluated in order, so the first choice
    // already counts as a tap and makes the same object less likely for the second.
    const Vec2 targets[] = {drawTarget(), drawTarget()};
    note("> both at once");
    for (int finger : {0, 1}) send(Kind::TouchDown, finger, targets[finger]);
    runFrames(_random.Int(1, 4));
    for (int finger : {0, 1}) send(Kind::TouchUp, finger, targets[finger]);
    oneIn(4) ? pressBack() : runFrames(1);
}

void Monkey::tapAnywhere() {
    const Vec2 pixel = drawPixel();
    note(fmt::format("> tap {:.0f} {:.0f}", pixel.X, pixel.Y));
    send(Kind::TouchDown, 0, pixel);
    send(Kind::TouchUp, 0, pixel);
    runFrames(2);
}

// Something else may happen while the finger is down.
void Monkey::hold() {
    const Vec2 target = drawTarget();
    note("> and hold");
    send(Kind::TouchDown, 0, target);
    runFrames(_random.Int(10, 70));
    // One hold in eight gets the back key, one in eight an absence, and the rest nothing.
    if (oneIn(4)) oneIn(2) ? pressBack() : leave();
    send(Kind::TouchUp, 0, target);
    runFrames(1);
}

void Monkey::swipe() {
    const Vec2 from = oneIn(2) ? drawTarget() : drawPixel(), to = drawPixel();
    note(fmt::format("> swipe {:.0f} {:.0f} to {:.0f} {:.0f}", from.X, from.Y, to.X, to.Y));
    const int steps = _random.Int(2, 14);
    for (int step = 0; step <= steps; ++step) {
        // With two steps this is a press at `from`, a move halfway and a lift at `to`, a frame
        // after each.
        const Kind kind = step == 0 ? Kind::TouchDown : step == steps ? Kind::TouchUp : Kind::TouchMove;
        send(kind, 0, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        runFrames(1);
    }
}

// More fingers than the game follows come, wander and go in any order.
void Monkey::scrabble() {
    constexpr int FINGERS = 7, EVENTS = 24;
    note("> scrabble");
    bool isDown[FINGERS]{};
    for (int event = 0; event < EVENTS; ++event) {
        const int finger = _random.Int(0, FINGERS);
        // A finger that is up can only go down, and one that is down lifts one time in three and
        // otherwise moves. The sequence for each finger therefore stays valid, whatever the others
        // do.
        const Kind kind = !isDown[finger] ? Kind::TouchDown : oneIn(3) ? Kind::TouchUp : Kind::TouchMove;
        isDown[finger] = kind != Kind::TouchUp;
        send(kind, finger, drawPixel());
        if (oneIn(3)) runFrames(1);
    }
    // Fingers still down are lifted or cancelled, so that none stays pressed into the next action.
    for (int finger = 0; finger < FINGERS; ++finger) {
        const Kind kind = oneIn(2) ? Kind::TouchUp : Kind::TouchCancel;
        if (isDown[finger]) send(kind, finger, drawPixel());
    }
    runFrames(6);
}

void Monkey::turnWheel() {
    note("> wheel");
    _game.Engine().Handle({.What = Kind::Wheel, .Position = drawPixel(), .WheelSteps = _random.Float(-9, 9)});
    runFrames(2);
}

void Monkey::pressBack() {
    note("> back");
    _game.Engine().Handle({Kind::Back});
    runFrames(_random.Int(1, 4));
}

void Monkey::wait() {
    note("> wait");
    runFrames(_random.Int(10, 120));
}

// Moments are as likely as hours.
void Monkey::leave() {
    // `Away` throws after a quit, and `hold` can get here when its own frames have led to one.
    if (_game.Engine().HasQuit()) return;
    const double seconds = std::pow(LONGEST_ABSENCE, _random.Float());
    note(fmt::format("> away {:.0f}", seconds));
    _game.Away(seconds);
}

void Monkey::switchNetwork() {
    const bool isReachable = !oneIn(4);
    note(isReachable ? "> network on" : "> network off");
    _game.Network(isReachable);
}

// The upset lasts until the next such action, `calmServices` or a restart, which brings a new
// sandbox.
void Monkey::upsetServices() {
    note("> other services");
    Sandbox& sandbox = _game.Sandbox();
    for (AdSource* source : adSourcesOf(sandbox)) {
        source->IsEmpty = oneIn(3);
        source->ForcedResult.reset();
        // So half of the sources have no forced result, a third always finish and a sixth always
        // fail, on average.
        if (oneIn(2)) source->ForcedResult = oneIn(3) ? AdResult::Failed : AdResult::Finished;
    }
    for (Connection* server : serversOf(sandbox)) {
        server->IsFailing = oneIn(8);
        // One server in four may take up to 6 seconds, the others up to half a second.
        server->Delay = _random.Float(0, oneIn(4) ? 6 : 0.5F);
    }
    sandbox.Store.DeclinesPayments = oneIn(6);
}

// Has to undo every switch that `upsetServices` sets, so a switch added there belongs here too.
void Monkey::calmServices() {
    Sandbox& sandbox = _game.Sandbox();
    for (AdSource* source : adSourcesOf(sandbox)) {
        source->IsEmpty = false;
        source->ForcedResult.reset();
    }
    for (Connection* server : serversOf(sandbox)) {
        server->IsFailing = false;
        server->Delay = Connection::USUAL_DELAY;
    }
    sandbox.Store.DeclinesPayments = false;
}

// Another device, which is where this one was at the last such time, overwrites the cloud copy. The game
// looks at the copy on signing in, so that it need not be waited for.
void Monkey::playElsewhere() {
    // `Model` throws without a game, so its existence is tested first.
    if (!Game::Exists() || !_game.Model().IsInitialized || !FirebaseManager::Instance().SignedIn()) return;
    const auto path = _game.Sandbox().CloudStorage.PathOf(FirebaseManager::Instance().StorageRef());
    if (!path || !FileExists(*path)) return;
    note("> play on another device");
    GameState state = _game.State();
    state.DeviceID = "another device";
    // The first call only keeps its record, A. The second keeps B and writes A to the cloud, so
    // the copy there is always one call old.
    const std::string earlier = std::exchange(_otherDevicesCopy, Json::Write(state));
    if (!earlier.empty()) WriteFileAtomically(*path, earlier, Writers::Several);
    _game.SendEvent(GameEvents::FIREBASE_SIGNED_IN.Name);
}

void Monkey::resize() {
    const PixelSize size = SCREEN_SIZES[_random.Int(0, std::ssize(SCREEN_SIZES))];
    note(fmt::format("> resize {}x{}", size.Width, size.Height));
    _game.Resize(size);
}

// The next actions fall on the title screen. A launch draws every picture afresh, which takes longer than
// thousands of actions, so most launches go undrawn.
void Monkey::restart() {
    note("> quit and start again");
    // The game has already quit when `act` calls this, and a second `Quit` would throw.
    if (!_game.Engine().HasQuit()) _game.Quit();
    // Holds until the next restart, so one launch in sixteen is drawn throughout.
    _isDrawing = oneIn(16);
    _game.Relaunch(std::pow(LONGEST_ABSENCE, _random.Float()));
    runFrames(1);
}

// With nothing to tap, as under an ad, time is better spent waiting.
Vec2 Monkey::drawTarget() {
    const std::vector<ScreenObject> screen = _game.Ui();
    RequireSoundTexts(screen);

    float appealSoFar = 0;
    std::optional<std::pair<std::string, Vec2>> chosen;
    for (const ScreenObject& object : screen) {
        if (!object.Tappable) continue;
        std::string path = pathOf(*object.Object);
        // Looking up a path adds it with a count of zero, so `Taps` also lists what was seen but
        // never tapped.
        const auto taps = static_cast<float>(_taps[path]);
        const float appeal = (path.ends_with(QUIT_BUTTON) ? QUIT_APPEAL : 1) / std::sqrt(1 + taps);
        appealSoFar += appeal;
        // Picks by weight in a single pass: each object replaces the earlier choice with the
        // chance of its share so far. With appeals 1 and 0.5 the second wins with 0.5 / 1.5, a
        // third, and the first keeps two thirds.
        if (_random.Float(0, appealSoFar) <= appeal) chosen = {std::move(path), object.Area.Centre()};
    }
    if (!chosen) {
        runFrames(Driver::FRAMES_PER_SECOND / 4);
        return drawPixel();
    }
    note("> tap " + chosen->first);
    // Counted when chosen, whatever the caller then does with it, so a swipe that starts here
    // counts as well.
    ++_taps[chosen->first];
    return chosen->second;
}

Vec2 Monkey::drawPixel() {
    const PixelSize size = _game.Engine().ScreenSize();
    return {_random.Float(0, static_cast<float>(size.Width)),
            _random.Float(0, static_cast<float>(size.Height))};
}

void Monkey::send(Kind kind, int finger, Vec2 pixel) {
    // Goes past the driver's `_finger`, which follows a single finger and refuses a second press.
    // No frame is run, so callers decide which events fall together.
    _game.Engine().Handle({.What = kind, .Finger = finger, .Position = pixel});
}

void Monkey::runFrames(int count) {
    // Stops at a quit, because `Frame` would throw and the watch would take that for a fault.
    for (; count > 0 && !_game.Engine().HasQuit(); --count) _game.Frame();
}
