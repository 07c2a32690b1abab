#pragma once

#include <optional>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/sdl_pointer.h"
#include "platform/system/host_event.h"
#include "platform/window/sdl_renderer.h"
#include "platform/window/window_name.h"

// The game's resizable window, and what the player does to it.
class Window {
public:
    // Throws when there is no display.
    Window(const WindowName& name, PixelSize size);

    SdlRenderer& Renderer() { return _renderer; }
    void SetIcon(const Bitmap& icon);

    // The next waiting event that means something to the game. Minimising comes as `Pause`.
    std::optional<HostEvent> Poll();

    // Sleeps until an event is waiting or the time is up.
    static void WaitForEvent(int milliseconds);

private:
    struct VideoSystem {
        explicit VideoSystem(const char* desktopId);
        ~VideoSystem();
    };

    std::optional<HostEvent> translate(const SDL_Event& event) const;
    std::optional<HostEvent> translateWindowChange(const SDL_WindowEvent& change) const;
    HostEvent mouseAt(HostEvent::Kind kind, int x, int y) const;
    HostEvent wheelTurn(const SDL_MouseWheelEvent& wheel) const;
    HostEvent fingerAt(HostEvent::Kind kind, const SDL_TouchFingerEvent& finger) const;

    VideoSystem _video;
    SdlPointer<SDL_Window> _window;
    SdlRenderer _renderer;
};
