#include "platform/window/window_host.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/audio/open_al_audio.h"
#include "platform/system/log.h"
#include "platform/window/window.h"

namespace {

constexpr TimeSpan FRAME{TimeSpan::TICKS_PER_SECOND / 60};

// A signal does not wake the wait for the window's events, so that wait is cut into pieces.
constexpr int MINIMISED_WAIT_MILLISECONDS = 250;

volatile std::sig_atomic_t isQuitSignalled = 0;

void catchQuitSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isQuitSignalled = 1; });
}

std::string systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return std::string(locale).substr(0, 2);
    }
    return "en";
}

// SDL hands the link to the desktop's opener as one argument, through no shell.
bool showLinkOnDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open a link: {}", SDL_GetError());
    return false;
}

}  // namespace

WindowHost::WindowHost(const WindowName& name, const HostOptions& options)
    : _time(_systemTime),
      _parts(options, _time, {.Language = systemLanguage(), .ShowLink = showLinkOnDesktop}),
      _window(std::make_unique<Window>(name, options.Size)),
      _audio(OpenAudioDevice()),
      _platform(_parts.With(_window->Renderer(), *_audio)) {
    catchQuitSignals();
    // Opening the window and the sound device may take seconds, which are no sleep.
    _time.Tick([] {});
}

WindowHost::~WindowHost() = default;

PixelSize WindowHost::Size() const {
    return _window->Renderer().OutputSize();
}

void WindowHost::SetIcon(const Bitmap& icon) {
    _window->SetIcon(icon);
}

float WindowHost::NextFrame(const Listener& listener) {
    waitForFrame();
    const TimeSpan elapsed = _time.Tick([&] { setPaused(true, listener); });
    // Time spent paused reaches the game as time away, and must not be played as well.
    const TimeSpan played = _isPaused ? FRAME : elapsed;

    setPaused(_isMinimised, listener);
    while (const auto event = _window->Poll()) {
        if (event->What == HostEvent::Kind::Pause || event->What == HostEvent::Kind::Resume) {
            _isMinimised = event->What == HostEvent::Kind::Pause;
            setPaused(_isMinimised, listener);
        } else {
            listener(*event);
        }
    }
    if (isQuitSignalled) listener({HostEvent::Kind::Quit});
    return static_cast<float>(played.TotalSeconds());
}

void WindowHost::waitForFrame() {
    if (_isMinimised) return Window::WaitForEvent(MINIMISED_WAIT_MILLISECONDS);
    const TimeSpan now = _systemTime.SinceBoot();
    _frameDue = std::max(_frameDue + FRAME, now);
    std::this_thread::sleep_for(std::chrono::duration<double>((_frameDue - now).TotalSeconds()));
}

void WindowHost::setPaused(bool paused, const Listener& listener) {
    if (std::exchange(_isPaused, paused) != paused)
        listener({paused ? HostEvent::Kind::Pause : HostEvent::Kind::Resume});
}
