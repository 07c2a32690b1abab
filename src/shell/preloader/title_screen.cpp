/*
 * Draws the animated title for two scenes: the preloader, and a cover over the game scene that
 * looks the same. `BuildTitleScreen` builds the scenery, the name and the paws and hands each
 * moving object to `TitleMotion`, which poses them by the engine's time. The caller gives the
 * returned hint label its key.
 */
#include "shell/preloader/title_screen.h"

#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_target.h"
#include "shell/kit/elements.h"
#include "shell/main_view/game_view.h"
#include "shell/preloader/preloader.h"
#include "shell/preloader/preloader_scaler.h"
#include "shell/widgets/text_color.h"

namespace {

// Split into letters byte by byte in `addGameName`, so it must stay plain ASCII.
constexpr std::string_view GAME_NAME = "Zummerby";
constexpr Color LETTER_COLORS[] = {Palette::COIN, Palette::HEART, Palette::CRYSTAL, Palette::GO,
                                   Palette::PACKAGE};
constexpr TextStyle LETTER_STYLE{
    .Size = 250, .Weight = 0.04F, .Outline = 0.1F, .OutlineColor = Palette::INK, .Wraps = false};
constexpr float FLOOR_Y = -170;
constexpr float BEYOND_ANY_SCREEN = 6000;

// Moves the title by the engine's clock, not by an animator's, so that both scenes' copies are in step.
class TitleMotion : public Component {
public:
    GameObject* Rays = nullptr;
    GameObject* Pets = nullptr;
    std::vector<GameObject*> Letters;
    std::vector<GameObject*> Paws;

protected:
    // Each value is computed from the time and not added up, so a copy that starts later shows the
    // same pose.
    void OnUpdate(float /*deltaTime*/) override {
        const auto time = static_cast<float>(Engine::Get().Time());
        Rays->Rotation = -9 * time;
        Pets->Scale.Y = 1 + 0.012F * std::sin(3 * time);
        for (float lag = 0; GameObject * letter : Letters) {
            // Each letter trails the one before by 0.7 radians, which at speed 3 is about 0.23
            // seconds, so a wave runs along the name.
            letter->Pose.Offset.Y = 12 * std::sin(3 * time - lag);
            lag += 0.7F;
        }
        for (float lag = 0; GameObject * paw : Paws) {
            paw->Alpha = 0.6F + 0.4F * std::sin(5 * time - lag);
            lag += 0.9F;
        }
    }
};

// Keeps touches and the back key from the game behind it.
class InputShield : public PointerTarget {
protected:
    void OnEnable() override { Input::Get().Capture(Object()); }
};

void addTitleScenery(TitleMotion& motion, GameObject& art) {
    motion.Rays = &AddImage(art, {{0, 60}, {900, 900}}, "rays", Palette::WHITE.WithAlpha(0.7F)).Object();
    motion.Rays->Scale = {2.6F, 2.6F};
    const auto addBand = [&art](float top, float height, Color color) {
        AddImage(art, {{0, top - height / 2}, {BEYOND_ANY_SCREEN, height}}, {}, color);
    };
    // The bands overlap from back to front: ink from -104 to -176, panel from -110 to -164 and
    // floor from -170 down. That leaves an ink line of 6 above and below the panel strip.
    addBand(FLOOR_Y + 66, 72, Palette::INK);
    addBand(FLOOR_Y + 60, 54, Palette::PANEL);
    addBand(FLOOR_Y, BEYOND_ANY_SCREEN, Palette::FLOOR);
    // Pivoted at the bottom so that the breathing in `OnUpdate` stretches the pets upwards and
    // their feet stay put.
    motion.Pets =
        &AddImage(art, {{0, -330}, {1380, 598}}, "preloader_pets").Object().Pivoted(Anchors::BOTTOM);
}

void addGameName(TitleMotion& motion, GameObject& art) {
    GameObject& row = AddRow(art, {{0, 430}, {}, "GameName"}, -8);
    for (std::size_t i = 0; i < GAME_NAME.size(); ++i) {
        GameObject& letter = AddText(row, {{}, {400, 380}}, LETTER_STYLE, GAME_NAME.substr(i, 1)).Object();
        letter.Add<TextColor>(LETTER_COLORS[i % std::size(LETTER_COLORS)]);
        motion.Letters.push_back(&letter);
    }
}

}  // namespace

TextLocalization& BuildTitleScreen(GameObject& root) {
    root.Stretched().Add<Image>("", Palette::WALL);
    GameObject& art = root.AddChild("Artwork");
    art.Add<PreloaderScaler>();
    auto& motion = art.Add<TitleMotion>();
    addTitleScenery(motion, art);
    addGameName(motion, art);
    for (const float x : {-140.F, -70.F, 0.F, 70.F, 140.F})
        motion.Paws.push_back(&AddImage(art, {{x, -572}, {56, 56}}, "paw").Object());

    // Added to the root and not to the artwork, so `PreloaderScaler` does not shrink it.
    AddText(root, {{-180, 44}, {300, 50}, "Version", Anchors::BOTTOM_RIGHT},
            TextStyles::CAPTION.Sized(30).Aligned(Align::End), Preloader::VersionText());
    GameObject& plate = AddPlate(art, {{0, -435}, {1500, 160}}, {Palette::PANEL, 60}).Object();
    return AddLabel(plate, {{}, {1400, 130}, "Hint"}, TextStyles::BODY);
}

// The game scene is built while the preloader still shows.
void BuildPreloaderBackground(GameView& view, GameObject& canvas) {
    GameObject& root = canvas.AddChild("PreloaderBackground");
    // Needs the preloader to exist still and to have chosen its hint, as `loadGame` does before it
    // loads this scene.
    BuildTitleScreen(root).SetKey(Preloader::Instance().HintKey());
    root.Add<InputShield>();
    view.PreloaderBackgroundGO = &root;
}
