/*
 * Lays out the settings page as a grid of three columns and three rows, with the logout button,
 * the user's id and the version below. The sound switches and the notice buttons only send
 * notices, while the sync and logout buttons call `SettingsView` methods. `BuildSettingsPanel`
 * creates the view first, because the helpers attach their controls and handlers to it.
 */
#include <fmt/core.h>

#include "core/config/game_config.h"
#include "core/events/notices.h"
#include "services/outside_services.h"
#include "shell/kit/buttons.h"
#include "shell/kit/effects.h"
#include "shell/settings/settings_view.h"
#include "shell/widgets/switch.h"

namespace {

constexpr Vec2 SETTING_SIZE{570, 150};
constexpr Vec2 SWITCH_SIZE{200, 92};
// This and the row pitch exceed `SETTING_SIZE` by 40 and 42, which are the gaps between cells.
constexpr float COLUMN_PITCH = 610;
constexpr float ROW_PITCH = 192;
constexpr TextStyle SMALL_PRINT = TextStyles::CAPTION.Colored(Palette::SOFT_INK).OneLine();

// Column 1 is the middle one and row 0 the top: column 0, row 2 gives x = -610 and y = 190 - 384 =
// -194.
Spot settingAt(float column, float row, std::string_view name = {}) {
    return {{(column - 1) * COLUMN_PITCH, 190 - row * ROW_PITCH}, SETTING_SIZE, name};
}

// The two looks mirror each other through `side`: when on, the knob rests at x = 54 and the label
// at -40; when off, at -54 and 40.
GameObject& addSwitchLook(GameObject& face, bool isOn) {
    const float side = isOn ? 1 : -1;
    const Spot track{{}, SWITCH_SIZE, isOn ? "imgBG_on" : "imgBG_off"};
    GameObject& look = AddPill(face, track, isOn ? Palette::GO : Palette::UNAVAILABLE).Object();
    AddLabel(look, {{-40 * side, 0}, {92, 50}}, TextStyles::FIGURE.Sized(32),
             isOn ? "Settings.On" : "Settings.Off");
    GameObject& knob = AddPill(look, {{54 * side, 0}, {72, 72}}, Palette::WHITE, 5).Object();
    // The key values are offsets from the resting place. The on knob starts 108 to the left, at
    // -54, just where the off knob rests, and slides home.
    look.Add<Animator>().Add("Slide").Keys(knob, Channel::X, {{0, -108 * side}, {0.15F, 0}});
    return look;
}

struct SoundSetting {
    Switch& Control;
    Text& Label;
};

// `spot.Name` names the switch itself, and the plate gets a suffix: "Music" sits in
// "MusicSetting".
SoundSetting addSoundSwitch(SettingsView& view, const Spot& spot, std::string_view icon, std::string_view key,
                            Notice<> notice) {
    GameObject& plate =
        AddPlate(view.Object(), {spot.At, spot.Size, fmt::format("{}Setting", spot.Name)}, INSET_PLATE)
            .Object();
    AddImage(plate, {{72, 0}, {92, 92}, {}, Anchors::LEFT}, icon);
    Text& label = AddLabel(plate, {{-48, 0}, {214, 70}, "Label"},
                           TextStyles::FIGURE.Sized(44).Aligned(Align::Start), key)
                      .Widget();
    const auto button =
        AddPlainButton<Switch>(plate, {{-120, 0}, SWITCH_SIZE, spot.Name, Anchors::RIGHT}, {});
    button.Control.SwitchOnGO = &addSwitchLook(button.Face, true);
    button.Control.SwitchOffGO = &addSwitchLook(button.Face, false);
    // `notice` is captured by value, since the handler runs after this function has returned.
    button.Control.OnClick.Add(view, [notice] { SettingsView::Notify(notice); });
    return {button.Control, label};
}

void addNoticeButtons(SettingsView& view) {
    const auto add = [&view](const Spot& spot, std::string_view key, std::string_view face,
                             std::string_view icon, Notice<> notice) {
        AddButton(view.Object(), spot, key, face, icon).Control.OnClick.Add(view, [notice] {
            SettingsView::Notify(notice);
        });
    };
    add(settingAt(0, 2, "Language"), "Settings.Language", Faces::BLUE, "globe",
        Notices::SHOW_LANGUAGE_SETTINGS);
    // Rating wants a store page to open. Without it the column still spans the grid's three rows: about us
    // stands level with the top row, and restoring with the bottom one.
    const bool ratesGame = OutsideServices::Accounts().HasStorePage();
    if (ratesGame) add(settingAt(2, 0, "RateUs"), "Settings.RateUs", Faces::PINK, "star", Notices::RATE_US);
    add(settingAt(2, ratesGame ? 1 : 0, "AboutUs"), "Settings.About", Faces::BLUE, "info",
        Notices::SHOW_ABOUT_US);
    add(settingAt(2, 2, "Restore"), "Settings.Restore", Faces::PURPLE, "restore", Notices::RESTORE_PURCHASES);
}

void addAccountControls(SettingsView& view) {
    GameObject& page = view.Object();
    // The bottom cell of the middle column; the two cells above it are left to the picture of the
    // pets.
    AddButton(page, settingAt(1, 2, "SyncProgress"), "Settings.Sync", Faces::GREEN, "cloud")
        .Control.OnClick.Add(view, &SettingsView::onSyncProgressPressed);

    Button& logout =
        AddButton(page, {{0, -352}, {480, 120}, "Logout"}, "Settings.Logout", Faces::RED, "person").Control;
    logout.OnClick.Add(view, &SettingsView::onLogoutPressed);
    view.LogoutFacebookGO = &logout.Object();
    view.UserIdTxt = &AddText(page, {{-COLUMN_PITCH, -352}, {660, 60}, "UserId"}, SMALL_PRINT);
}

}  // namespace

void BuildSettingsPanel(GameObject& page) {
    auto& view = page.Add<SettingsView>();
    const SoundSetting music =
        addSoundSwitch(view, settingAt(0, 0, "Music"), "music", "Settings.Music", Notices::SWITCH_MUSIC);
    const SoundSetting sounds =
        addSoundSwitch(view, settingAt(0, 1, "Sounds"), "sound", "Settings.Sounds", Notices::SWITCH_SOUNDS);
    // `SoundSetting` holds references, so these point to the widgets in the scene and not into the
    // local.
    view.Music = &music.Control;
    view.Sounds = &sounds.Control;
    // The two labels look alike, at the size that the longer one fits.
    page.Add<SameTextSize>(std::vector<Text*>{&music.Label, &sounds.Label});
    addNoticeButtons(view);
    addAccountControls(view);
    MakeFloat(AddImage(page, {{0, 97}, {456, 380}}, "dancing_pets").Object());
    AddText(page, {{COLUMN_PITCH, -352}, {500, 60}, "Version"}, SMALL_PRINT,
            fmt::format("v{}b{}", GameConfig::VERSION, GameConfig::BUILD_NUMBER));
}
