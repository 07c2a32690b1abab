/*
 * Loading only records a name; Step then builds the scene under hidden roots and, unless it is
 * held, swaps it in. A held scene stays built until it is released or another name is loaded.
 */
#include "engine/scene/scenes.h"

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "platform/system/log.h"

namespace {

void destroyScene(const Scene& scene) {
    scene.World.Destroy();
    scene.Canvas.Destroy();
}

}  // namespace

void Scenes::Register(std::string name, Builder builder) {
    _builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(std::string name) {
    LoadInBackground(std::move(name));
    AllowActivation();
}

void Scenes::LoadInBackground(std::string name) {
    if (!_builders.contains(name)) {
        Log::Error("There is no scene \"{}\".", name);
        return;
    }
    if (_loaded && name != _loadingName) {
        destroyScene(*_loaded);
        _loaded.reset();
    }
    _loadingName = std::move(name);
    _held = true;
}

void Scenes::Step() {
    if (_loadingName.empty()) return;
    if (!_loaded) build();
    if (!_held) activate();
}

void Scenes::build() {
    Stage& stage = Engine::Get().Tree();
    _loaded.emplace(Scene{stage.World().AddChild().Hidden(), stage.Canvas().AddChild().Stretched().Hidden()});
    _builders.at(_loadingName)(*_loaded);
}

void Scenes::activate() {
    if (_current) {
        destroyScene(*_current);
        // The old scene is freed here and now, so that its components are gone before the new ones
        // are enabled.
        Engine::Get().Tree().DestroyCondemned();
    }
    // Scene holds references and cannot be assigned, hence emplace.
    _current.emplace(*_loaded);
    _loaded.reset();
    _currentName = std::exchange(_loadingName, {});
    _current->World.SetActive(true);
    _current->Canvas.SetActive(true);
}
