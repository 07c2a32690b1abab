#pragma once

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "support/host_test.h"

// An engine with nothing on its stage, for tests that build the few objects they need.
class EngineTest : public HostTest {
protected:
    static constexpr float FRAME_SECONDS = 1.0F / 60;

    GameObject& Canvas() { return Engine.Tree().Canvas(); }
    GameObject& World() { return Engine.Tree().World(); }

    void Frame(int count = 1) {
        for (; count > 0; --count) {
            Host.Time().Advance(TimeSpan::FromSeconds(FRAME_SECONDS));
            Engine.Step(FRAME_SECONDS);
        }
    }

    void Wait(double seconds) { Frame(static_cast<int>(std::lround(seconds / FRAME_SECONDS))); }

    // The event and the frame that takes it in.
    void Send(const HostEvent& event) {
        Engine.Handle(event);
        Frame();
    }

    void Down(Vec2 pixel, int finger = 0) { Send({HostEvent::Kind::TouchDown, finger, pixel}); }
    void Move(Vec2 pixel, int finger = 0) { Send({HostEvent::Kind::TouchMove, finger, pixel}); }
    void Up(Vec2 pixel, int finger = 0) { Send({HostEvent::Kind::TouchUp, finger, pixel}); }
    void Back() { Send({HostEvent::Kind::Back}); }

    void Tap(Vec2 pixel) {
        Down(pixel);
        Up(pixel);
    }

    // Throws, which fails the test, when nothing of that name is on screen.
    void Tap(std::string_view name) { Tap(Engine.FindVisible(name).value().Area.Centre()); }
    bool Sees(std::string_view name) const { return Engine.FindVisible(name).has_value(); }

    ::Engine Engine{Host.Platform(), SCREEN};
};
