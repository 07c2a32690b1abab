/*
 * Puts the game together in one constructor: it checks the resources, connects the outside
 * services, registers templates and scene builders, and then loads the preloader scene. Both
 * builders are registered before that first load, so the game scene is already known by name when
 * it is asked for. `IsReady` keeps no flag of its own and works out its answer from the current
 * scene and the model.
 */
#include "app/application.h"

#include <stdexcept>

#include "app/game_scene.h"
#include "app/outside_world.h"
#include "app/templates.h"
#include "core/model/game_model.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "platform/files/files.h"
#include "platform/files/resources.h"
#include "shell/localization/localization_manager.h"
#include "shell/preloader/preloader.h"

namespace {

void requireResources(const Resources& resources) {
    for (const char* name : {"art", "game_balance", "localization", "sounds"}) {
        const std::string path = resources.PathOf(name);
        if (!FileExists(path)) throw std::runtime_error("cannot find the resource " + path);
    }
}

}  // namespace

Application::Application(Platform& platform, const ApplicationOptions& options)
    : _engine(platform, options.ScreenSize) {
    requireResources(platform.Resources);
    _sandbox = &ConnectOutsideServices(options.CloudDir, options.Accounts);
    RegisterTemplates(_engine.Templates());
    _engine.Tree().Survivors().AddChild("Localization").Add<Localization::LocalizationManager>();
    _engine.Scenes().Register(GAME_SCENE, BuildGameScene);
    _engine.Scenes().Register(PRELOADER_SCENE, BuildPreloaderScene);
    _engine.Scenes().Load(PRELOADER_SCENE);
}

bool Application::IsReady() const {
    // The scene's name is tested first, so `Model`, which `BuildGameScene` sets, is not reached
    // while the preloader runs.
    return _engine.Scenes().CurrentName() == GAME_SCENE && Game::Instance().Model->IsInitialized;
}
