#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Text;
struct Scene;
namespace Localization {
class TextLocalization;
}

inline constexpr const char* PRELOADER_SCENE = "Preloader";
inline constexpr const char* GAME_SCENE = "Game";

// The first scene: it shows the title, the version and a hint while the game scene is built out of sight.
class Preloader : public Singleton<Preloader> {
public:
    // Empty until the texts have been read.
    std::string_view HintKey() const { return _hintKey; }

    // Between hyphens on the maker's test devices.
    static std::string VersionText();

    Text* LoadingTxt = nullptr;
    Localization::TextLocalization* PreloaderHintTxt = nullptr;

protected:
    void OnStart() override;

private:
    Routine loadGame();

    std::string_view _hintKey;
};

void BuildPreloaderScene(Scene& scene);
