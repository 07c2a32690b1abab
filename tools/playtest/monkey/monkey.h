#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/system/random.h"
#include "playtest/driver.h"

// Does at random whatever a player and a device can do, and holds the game to what must always be true: the
// amounts and texts are sound, no error is logged that the mischief does not explain, and every few hundred
// actions the main screen can be reached and played. Its taps prefer what it has tapped least, which takes
// it into every corner. A seed repeats a run exactly.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    // Ends on the main screen, with the screen's size, the network and the services as they were at a launch.
    // The game's log is held back. At a fault, the last of it is written out with the actions that led there,
    // and a `DriverError` is thrown.
    void Run(std::int64_t actions);

    // How often each thing was tapped, by its path.
    const std::map<std::string, int>& Taps() const { return _taps; }

private:
    using Step = void (Monkey::*)();

    // --- Running and watching (monkey.cpp) ---

    void watch(Step step);
    void act();
    void checkMainScreen();
    void note(std::string line);

    // --- The actions (monkey_actions.cpp) ---

    Step drawAction();
    void tapTarget();
    void tapTwice();
    void tapTwoTargets();
    void tapAnywhere();
    void hold();
    void swipe();
    void scrabble();
    void turnWheel();
    void pressBack();
    void wait();
    void leave();
    void switchNetwork();
    void upsetServices();
    void playElsewhere();
    void resize();
    void restart();

    void calmServices();
    Vec2 drawTarget();
    Vec2 drawPixel();
    void send(HostEvent::Kind kind, int finger, Vec2 pixel);
    void runFrames(int count);
    bool oneIn(int count) { return _random.Int(0, count) == 0; }

    Driver& _game;
    Random _random;
    std::int64_t _actions = 0;
    bool _isDrawing = true;
    std::map<std::string, int> _taps;
    std::deque<std::string> _trail;
    std::string _otherDevicesCopy;
};
