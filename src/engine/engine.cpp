/*
 * Owns the systems behind a running game and drives them in a fixed order. Events come in through
 * `Handle`, `Step` advances the clock and the object tree, and `Draw` paints the tree and presents
 * the result. Pause and quit are flags that `Step` checks first, and both make it do nothing.
 */
#include "engine/engine.h"

#include "engine/audio/sound_bank.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/pictures.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/motion/tweener.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/widgets/layout.h"
#include "platform/audio/audio_device.h"
#include "platform/files/data_folder.h"
#include "platform/system/random.h"

namespace {

// A size that has stood for this many seconds is worth rasterising everything for.
constexpr double RESIZE_SETTLING_TIME = 0.3;

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse. The atlas comes
// before the pictures and fonts that take it, and the pictures before the fonts. Their
// constructors run before `_current` is set, so they must not call `Engine::Get`.
struct Engine::Systems {
    explicit Systems(Platform& platform)
        : Atlas(platform.Renderer),
          Pictures(platform.Resources, platform.Rasterizer, Atlas),
          Fonts(platform.Rasterizer, Atlas, Pictures),
          Sounds(platform.Resources, platform.Audio) {}

    ::Atlas Atlas;
    ::Pictures Pictures;
    ::Fonts Fonts;
    SoundBank Sounds;
    // A fixed seed gives the effects the same sequence in every run.
    Random EffectsRandom{1};
    EventBroadcaster Events;
    ::Layouts Layouts;
    ::Templates Templates;
    ::Scenes Scenes;
    ::Camera Camera;
    ::Input Input;
    PointerDispatcher Pointers;
    ::Painter Painter;
    Stage Tree;
    RoutineRunner Routines;
    Tweener Tweens;
};

Engine::Engine(Platform& platform, PixelSize screenSize)
    : _platform(platform), _systems(std::make_unique<Systems>(platform)) {
    // Set before `resize`, which reaches into the tree and the camera.
    _current = this;
    resize(screenSize);
}

Engine::~Engine() {
    // The order matters. Listeners go first, so what is broadcast during the teardown reaches none
    // of them. The tree goes while the systems still stand, since components use them in
    // `OnDestroy`, as `AudioSource` does for its voice. Once `reset` begins, `_systems` is already
    // null and the accessors can no longer be used.
    _systems->Events.Cleanup();
    _systems->Tree.DestroyAll();
    _systems.reset();
    _current = nullptr;
}

void Engine::Handle(const HostEvent& event) {
    if (_quit) return;
    switch (event.What) {
        case HostEvent::Kind::Resize: resize(event.Size); break;
        case HostEvent::Kind::Pause: setPaused(true); break;
        case HostEvent::Kind::Resume: setPaused(false); break;
        case HostEvent::Kind::Quit: quit(); break;
        default: _systems->Input.Queue(event);
    }
}

// The order of a frame. Starts and steps go by the order in which the components were created.
void Engine::Step(float deltaTime) {
    // The clock and the frame count stand still too, so whatever is timed by them resumes where it
    // stopped.
    if (_paused || _quit) return;
    // `BuildDrawList` measures from here how much of the frame has been used up, and tells the
    // painter.
    _frameBegun = std::chrono::steady_clock::now();
    ++_frame;
    _time += deltaTime;

    Systems& systems = *_systems;
    _platform.Data.Writer().TellFinished();
    systems.Scenes.Step();
    systems.Tree.BeginFrame();
    systems.Input.BeginFrame();
    systems.Pointers.Dispatch(systems.Input);
    systems.Tree.Step(deltaTime);
    systems.Routines.Step();
    systems.Tweens.Step(deltaTime);
    // What this frame's input has opened must not act on that same input.
    systems.Input.EndFrame();
    systems.Tree.StepLateArrivals(deltaTime);
    // Comes after the steps, routines and tweens, and before the layouts are arranged.
    systems.Tree.DestroyCondemned();
    systems.Layouts.Arrange();

    // A quit requested during a pause waits for the first step after the resume, since a paused
    // `Step` returns early.
    if (_quitRequested) quit();
}

DrawList Engine::BuildDrawList() {
    _systems->Atlas.BeginFrame(_screenSize, _time < _resizingUntil);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - _frameBegun;
    _systems->Painter.Paint(Tree().Root(), _screenSize, false, spent.count());
    return _systems->Painter.List();
}

bool Engine::IsDrawnWhole() const {
    return _systems->Painter.IsWhole();
}

bool Engine::IsDrawnWholeButForAwaited() const {
    return _systems->Painter.IsWholeButForAwaited();
}

bool Engine::IsDrawnSharp() const {
    return _systems->Painter.IsWhole() && !_systems->Painter.IsRough();
}

bool Engine::ShowsWholeButForAwaited() const {
    return _systems->Painter.ShowsHeld() || _systems->Painter.IsWholeButForAwaited();
}

void Engine::Draw() {
    if (!_paused) _platform.Renderer.Present(BuildDrawList());
}

// A screenshot shows every picture and glyph, so it waits for those still being rasterised.
Bitmap Engine::Screenshot() {
    // Ends the settling time, so the atlas adopts the current size now instead of stretching what
    // it holds.
    _resizingUntil = 0;
    do {
        _systems->Atlas.BeginFrame(_screenSize);
        _systems->Painter.Paint(Tree().Root(), _screenSize, true);
    } while (!_systems->Pictures.IsSettled());
    return _platform.Renderer.Capture(_systems->Painter.List(), _screenSize);
}

void Engine::resize(PixelSize size) {
    // An empty size is ignored and the last real one stays. An unchanged size announces nothing.
    if (size == _screenSize || size.Width <= 0 || size.Height <= 0) return;
    _screenSize = size;
    // Until then the atlas keeps its pages and what it shows is stretched. Each new size moves the
    // deadline: resizes at 10.0 and 10.2 seconds let it start afresh at 10.5, once instead of
    // twice.
    _resizingUntil = _time + RESIZE_SETTLING_TIME;
    // The tree and the camera take the new size before the announcement, so those who hear it find
    // both up to date.
    Tree().SetScreenSize(size);
    Camera().Apply();
    Tree().AnnounceResize();
}

void Engine::setPaused(bool paused) {
    // A repeated pause or resume does nothing, so each change is announced once.
    if (paused == _paused) return;
    _paused = paused;
    _platform.Audio.SetSuspended(paused);
    if (paused) Input().CancelTouches();
    // Announced before the writer is finished below, so that what is saved in answer is waited for
    // as well.
    Tree().AnnouncePause(paused);
    // The system may end a paused game without a word.
    if (paused) _platform.Data.Writer().Finish();
}

void Engine::quit() {
    // Set before the announcement, so `Handle` and `Step` already do nothing if they are called in
    // answer to it.
    _quit = true;
    Tree().AnnounceQuit();
    _platform.Data.Writer().Finish();
}

// `Systems` is complete only in this source, so this accessor and those below cannot be inline in
// the header. A const engine still hands out systems that can be changed.
Stage& Engine::Tree() const {
    return _systems->Tree;
}

Scenes& Engine::Scenes() const {
    return _systems->Scenes;
}

Templates& Engine::Templates() const {
    return _systems->Templates;
}

Camera& Engine::Camera() const {
    return _systems->Camera;
}

Input& Engine::Input() const {
    return _systems->Input;
}

EventBroadcaster& Engine::Events() const {
    return _systems->Events;
}

RoutineRunner& Engine::Routines() const {
    return _systems->Routines;
}

Tweener& Engine::Tweens() const {
    return _systems->Tweens;
}

Layouts& Engine::Layouts() const {
    return _systems->Layouts;
}

Atlas& Engine::Atlas() const {
    return _systems->Atlas;
}

Pictures& Engine::Pictures() const {
    return _systems->Pictures;
}

Fonts& Engine::Fonts() const {
    return _systems->Fonts;
}

SoundBank& Engine::Sounds() const {
    return _systems->Sounds;
}

Random& Engine::EffectsRandom() const {
    return _systems->EffectsRandom;
}
