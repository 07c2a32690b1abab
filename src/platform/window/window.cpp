/*
 * Opens the SDL window and turns SDL's raw events into the few `HostEvent` kinds that the game
 * knows. The constructor starts the video system, then opens the window, then makes the renderer
 * on it. From then on the caller alternates `WaitForEvent` or its own pause with calls of `Poll`,
 * which hands each SDL event to `translate`. Mouse and finger positions both leave here in output
 * pixels of the renderer, so a listener needs no knowledge of the screen's density.
 */
#include "platform/window/window.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/graphics/sdl_surface.h"

namespace {

using Kind = HostEvent::Kind;

constexpr PixelSize SMALLEST_WINDOW{640, 360};
// Fingers are numbered from 1 in `fingerAt`, so the mouse cannot be confused with a touch.
constexpr std::int64_t MOUSE_FINGER = 0;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* visibleDrivers() {
    // With neither variable set the answer is still "x11", so `SDL_Init` fails and the constructor
    // throws. With both set, X11 is tried first and Wayland second.
    if (!isSet("WAYLAND_DISPLAY")) return "x11";
    return isSet("DISPLAY") ? "x11,wayland" : "wayland";
}

bool isBackKey(const SDL_KeyboardEvent& key) {
    // A held key sends repeats, which are ignored so that one press goes back one step.
    return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

SdlPointer<SDL_Window> openWindow(const char* title, PixelSize size) {
    SdlPointer<SDL_Window> window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                   size.Width, size.Height,
                                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    // The minimum must not exceed the size asked for: a request of 480 by 800 gets a minimum of
    // 480 by 360.
    SDL_SetWindowMinimumSize(window.get(), std::min(size.Width, SMALLEST_WINDOW.Width),
                             std::min(size.Height, SMALLEST_WINDOW.Height));
    return window;
}

}  // namespace

Window::VideoSystem::VideoSystem(const char* desktopId) {
    // SDL reads the driver hint and the class variables when it starts, so they must be set before
    // `SDL_Init`. A driver that the user names in the environment takes precedence over the hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers());
    // The desktop matches a window to its entry by the class on X11 and by the app id on Wayland, which SDL
    // takes from these when it starts, and otherwise from the executable's name.
    setenv("SDL_VIDEO_X11_WMCLASS", desktopId, 0);
    // The last argument 0 keeps a value that the user has already set.
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktopId, 0);
    // SDL would otherwise take SIGINT and SIGTERM for itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this a finger would also arrive as a made-up mouse event, and each touch would count
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An idle game is left open beside other work, so it takes nothing away from the desktop.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));
    // SDL may begin with text input on, which can bring up an input method over keys meant for the
    // game.
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

// The members are built in the order of their declaration and destroyed in reverse, so the
// renderer and the window are gone before `SDL_Quit` runs.
Window::Window(const WindowName& name, PixelSize size)
    : _video(name.DesktopId), _window(openWindow(name.Title, size)), _renderer(_window.get()) {}

void Window::SetIcon(const Bitmap& icon) {
    // SDL copies the surface, so the temporary may go at the end of this statement. An empty
    // bitmap leaves the icon as it was.
    if (!icon.Pixels.empty()) SDL_SetWindowIcon(_window.get(), SurfaceOver(icon).get());
}

std::optional<HostEvent> Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events without a meaning here are skipped within the same call, so an empty result means
        // that the queue is drained.
        if (auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::WaitForEvent(int milliseconds) {
    // A null event pointer leaves the event in the queue for `Poll` to fetch.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

std::optional<HostEvent> Window::translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouseAt(event.button.state == SDL_PRESSED ? Kind::TouchDown : Kind::TouchUp,
                           event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // Motion without the left button held is mere hovering, which a touch screen does not
            // have.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return mouseAt(Kind::TouchMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return wheelTurn(event.wheel);
        case SDL_FINGERDOWN: return fingerAt(Kind::TouchDown, event.tfinger);
        case SDL_FINGERMOTION: return fingerAt(Kind::TouchMove, event.tfinger);
        case SDL_FINGERUP: return fingerAt(Kind::TouchUp, event.tfinger);
        case SDL_KEYDOWN: return isBackKey(event.key) ? std::optional(HostEvent{Kind::Back}) : std::nullopt;
        case SDL_WINDOWEVENT: return translateWindowChange(event.window);
        case SDL_QUIT: return HostEvent{Kind::Quit};
        default: return std::nullopt;
    }
}

std::optional<HostEvent> Window::translateWindowChange(const SDL_WindowEvent& change) const {
    switch (change.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event itself carries the size in window units, so the size in pixels is asked of
            // the renderer.
            return HostEvent{.What = Kind::Resize, .Size = _renderer.OutputSize()};
        case SDL_WINDOWEVENT_MINIMIZED: return HostEvent{Kind::Pause};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        // Several of these may follow each other, so a listener must bear a `Resume` that changes
        // nothing.
        case SDL_WINDOWEVENT_MAXIMIZED: return HostEvent{Kind::Resume};
        default: return std::nullopt;
    }
}

HostEvent Window::mouseAt(Kind kind, int x, int y) const {
    // Stays 1 if SDL cannot tell the size, which keeps the division below defined.
    int width = 1;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A window 1280 units wide with an output of 2560 pixels has density 2, so a click at (100,
    // 50) becomes (200, 100).
    const float density = static_cast<float>(_renderer.OutputSize().Width) / static_cast<float>(width);
    return {kind, MOUSE_FINGER, Vec2{static_cast<float>(x), static_cast<float>(y)} * density};
}

HostEvent Window::wheelTurn(const SDL_MouseWheelEvent& wheel) const {
    HostEvent event = mouseAt(Kind::Wheel, wheel.mouseX, wheel.mouseY);
    // A purely sideways turn counts as a vertical one with its sign reversed: `preciseX` of 1.5
    // gives -1.5 steps.
    event.WheelSteps = wheel.preciseY != 0 ? wheel.preciseY : -wheel.preciseX;
    return event;
}

// The system numbers fingers from 0, which is the mouse's number here.
HostEvent Window::fingerAt(Kind kind, const SDL_TouchFingerEvent& finger) const {
    // SDL gives finger positions as fractions of the window, so 0.5 across an output of 1920
    // pixels is 960.
    const PixelSize size = _renderer.OutputSize();
    return {kind,
            finger.fingerId + 1,
            {finger.x * static_cast<float>(size.Width), finger.y * static_cast<float>(size.Height)}};
}
