/*
 * Runs the first scene: picks a hint, loads the game scene in the background and lets it take
 * over. `BuildPreloaderScene` must set the two labels before `OnStart` runs, which starts
 * `loadGame`. The hint is chosen before loading begins, because the game scene's copy of the title
 * screen reads it through `HintKey`.
 */
#include "shell/preloader/preloader.h"

#include <fmt/core.h>

#include <array>

#include "core/config/game_config.h"
#include "engine/chance.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "services/analytics/test_devices.h"
#include "shell/kit/elements.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/text_localization.h"
#include "shell/preloader/title_screen.h"

namespace {

constexpr double READING_TIME = 2.5;

constexpr std::array HINT_KEYS{
    "0_Preloader.MainText1",  "0_Preloader.MainText2",  "0_Preloader.MainText3",  "0_Preloader.MainText5",
    "0_Preloader.MainText8",  "0_Preloader.MainText9",  "0_Preloader.MainText10", "0_Preloader.MainText11",
    "0_Preloader.MainText12", "0_Preloader.MainText13", "0_Preloader.MainText14", "0_Preloader.MainText15",
    "0_Preloader.MainText16", "0_Preloader.MainText17",
};

}  // namespace

std::string Preloader::VersionText() {
    // For version 1.2 and build 34 this gives "1.2 b34", or "-1.2 b34-" on a test device.
    const bool isTestDevice = TestDevices::IsThisDevice();
    return fmt::format("{0}{1} b{2}{0}", isTestDevice ? "-" : "", GameConfig::VERSION,
                       GameConfig::BUILD_NUMBER);
}

void Preloader::OnStart() {
    LoadingTxt->Tint = Palette::WHITE.WithAlpha(0);  // the blinking paws say it without words
    StartRoutine(loadGame());
}

Routine Preloader::loadGame() {
    while (!Localization::LocalizationManager::Instance().IsReady()) co_await NextFrame();
    // This counts on `RandomInt` leaving out its upper bound: 14 keys need 0 to 13, and `at` would
    // throw on 14. `_hintKey` can be a mere view, since the keys are literals.
    _hintKey = HINT_KEYS.at(RandomInt(0, static_cast<int>(HINT_KEYS.size())));
    PreloaderHintTxt->SetKey(_hintKey);

    Scenes& scenes = Engine::Get().Scenes();
    scenes.LoadInBackground(GAME_SCENE);
    while (scenes.Progress() < Scenes::LOADED) co_await NextFrame();
    // Counted from the end of loading, so the hint stays for at least 2.5 seconds however fast the
    // load was.
    co_await Seconds(READING_TIME);
    scenes.AllowActivation();
}

void BuildPreloaderScene(Scene& scene) {
    // The first screen of all appears once it is whole, since no screen before it can stand in.
    GameObject& root = scene.Canvas.AddChild("Preloader");
    root.AwaitPictures();
    auto& preloader = root.Add<Preloader>();
    preloader.PreloaderHintTxt = &BuildTitleScreen(root);
    const Spot corner{{240, 44}, {420, 50}, "Loading", Anchors::BOTTOM_LEFT};
    preloader.LoadingTxt = &AddLabel(root, corner, TextStyles::CAPTION, "0_Preloader.Loading").Widget();
}
