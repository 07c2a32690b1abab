#pragma once

#include <functional>
#include <memory>

#include "platform/host/host_parts.h"
#include "platform/system/host_event.h"
#include "platform/time/frame_time.h"
#include "platform/window/window_name.h"

class Window;
struct Bitmap;

// The platform as a player has it: a window, sound, the real time, and the pace of 60 frames a second.
class WindowHost {
public:
    using Listener = std::function<void(const HostEvent&)>;

    // Throws when there is no display, a font is missing or the data folder is in use.
    WindowHost(const WindowName& name, const HostOptions& options);
    ~WindowHost();

    ::Platform& Platform() { return _platform; }
    PixelSize Size() const;
    void SetIcon(const Bitmap& icon);

    // Waits until the next frame is due, tells the listener what has happened meanwhile, and returns the
    // seconds that the frame stands for. While the window is minimised it waits for longer.
    float NextFrame(const Listener& listener);

private:
    void waitForFrame();
    void setPaused(bool paused, const Listener& listener);

    SystemTime _systemTime;
    FrameTime _time;
    HostParts _parts;
    std::unique_ptr<Window> _window;
    std::unique_ptr<AudioDevice> _audio;
    ::Platform _platform;
    TimeSpan _frameDue;
    bool _isMinimised = false;
    bool _isPaused = false;
};
