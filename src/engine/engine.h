#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/scene/screen_description.h"
#include "platform/graphics/renderer.h"
#include "platform/platform.h"
#include "platform/system/host_event.h"

class Atlas;
class Camera;
class EventBroadcaster;
class Fonts;
class Input;
class Layouts;
class Pictures;
class RoutineRunner;
class Scenes;
class SoundBank;
class Stage;
class Templates;
class Tweener;

// Runs the object tree on a platform. A host feeds it events and frames; there is one engine at a time,
// which components reach through `Get`. Destroying it sends no quit, just as a kill would not.
class Engine {
public:
    static Engine& Get() { return *_current; }

    Engine(Platform& platform, PixelSize screenSize);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Touches and keys wait for the next frame; resize, pause, resume and quit are announced at once. A pause
    // and a quit return once what they wrote is on the disk.
    void Handle(const HostEvent& event);

    // One frame, unless paused. It first tells of the writes to the data folder that are over.
    void Step(float deltaTime);

    DrawList BuildDrawList();

    // Whether the last draw list had every picture and glyph that it showed; and the same leaving aside the
    // screens that are still on their way, because they wait for their pictures before they appear.
    bool IsDrawnWhole() const;
    bool IsDrawnWholeButForAwaited() const;
    // Whole, and with no rough pixels that stand in for a picture's own.
    bool IsDrawnSharp() const;
    // Whether what the last draw list shows has all its pixels, leaving aside the screens that wait for
    // theirs: the last whole frame stands in for a little while for one that lacks some.
    bool ShowsWholeButForAwaited() const;
    void Draw();
    Bitmap Screenshot();
    std::vector<ScreenObject> DescribeScreen() const { return ::DescribeScreen(); }
    std::optional<ScreenObject> FindVisible(std::string_view path) const { return ::FindVisible(path); }

    // The quit follows when the frame has ended.
    void RequestQuit() { _quitRequested = true; }
    bool HasQuit() const { return _quit; }
    bool IsPaused() const { return _paused; }

    // The frame clock, which stands still during a pause.
    double Time() const { return _time; }
    std::int64_t Frame() const { return _frame; }
    PixelSize ScreenSize() const { return _screenSize; }

    Platform& Host() const { return _platform; }
    Stage& Tree() const;
    ::Scenes& Scenes() const;
    ::Templates& Templates() const;
    ::Camera& Camera() const;
    ::Input& Input() const;
    EventBroadcaster& Events() const;
    RoutineRunner& Routines() const;
    Tweener& Tweens() const;
    ::Layouts& Layouts() const;
    ::Atlas& Atlas() const;
    ::Pictures& Pictures() const;
    ::Fonts& Fonts() const;
    SoundBank& Sounds() const;
    Random& EffectsRandom() const;

private:
    struct Systems;

    void resize(PixelSize size);
    void setPaused(bool paused);
    void quit();

    static inline Engine* _current = nullptr;

    Platform& _platform;
    std::unique_ptr<Systems> _systems;
    PixelSize _screenSize;
    double _time = 0;
    double _resizingUntil = 0;
    std::chrono::steady_clock::time_point _frameBegun;
    std::int64_t _frame = 0;
    bool _paused = false;
    bool _quitRequested = false;
    bool _quit = false;
};
