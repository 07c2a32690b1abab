/*
 * Exercises the settings page and the choice of language, mostly across restarts. The language is
 * kept twice, as a number under "locale" in the device's settings and in the save: the title
 * screen can only go by the first, and the save is read later. Many tests therefore write one or
 * both, launch, and check the texts before and after Ready(). Others go through screen shapes and
 * languages, drawing a frame after each change before they measure. The last ones check which
 * buttons the accounts and the connection allow.
 */
#include "platform/files/settings.h"

#include <string_view>
#include <tuple>
#include <vector>

#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/save/game_state_manager.h"
#include "core/utility.h"
#include "engine/widgets/text.h"
#include "platform/files/data_folder.h"
#include "platform/host/headless_host.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/elements.h"
#include "shell/kit/look.h"
#include "shell/localization/localization_manager.h"
#include "shell/shell_test.h"
#include "shell/widgets/value_text.h"
#include "support/own_pages.h"
#include "support/saves.h"

namespace {

using Localization::Language;
using Localization::LocalizationManager;

class SettingsPage : public ShellTest {
protected:
    void OpenSettings() {
        Tap("ShopButton");
        Tap("SettingsTab");
    }

    // The right column spans the grid's three rows: its first button stands level with the top row, its
    // last with the bottom one, and one between them with the middle row. So at every shape, in every
    // language.
    void ExpectRightColumnToSpanTheGrid(const std::vector<std::string_view>& column) {
        constexpr std::string_view LEFT_COLUMN[] = {"Music", "Sounds", "Language"};
        for (const PixelSize size : SHAPES) {
            Resize(size);
            for (const Language language : LANGUAGES) {
                LocalizationManager::Instance().SetCurrentLocalization(language);
                Frame();
                for (std::size_t i = 0; i < column.size(); ++i) {
                    // Spreads the buttons over the three rows by whole-number division. Three
                    // buttons give 0, 1 and 2; two give 0 and 2, leaving the middle row out. The
                    // column needs at least two entries, as one would divide by zero.
                    const std::string_view level = LEFT_COLUMN[i * 2 / (column.size() - 1)];
                    // Ends only this helper, not the test that called it, and keeps the next line
                    // from reading a missing element.
                    ASSERT_TRUE(Find(column[i])) << column[i];
                    EXPECT_FLOAT_EQ(Find(column[i])->Area.Centre().Y, Find(level)->Area.Centre().Y)
                        << column[i] << " at " << size.Width << "x" << size.Height;
                }
            }
        }
    }

    static constexpr PixelSize SHAPES[] = {{1200, 900}, {1728, 800}, {1600, 900}};
    static constexpr Language LANGUAGES[] = {Language::English, Language::Russian, Language::German,
                                             Language::French,  Language::Spanish, Language::Chinese};

    // The language of the title screen, which shows before any save has been read.
    Language LanguageAtLaunch() {
        Relaunch();
        Wait(0.1);
        return LocalizationManager::Instance().CurrentLocalization();
    }
};

TEST_F(SettingsPage, AFirstLaunchIsInRussianOnARussianDeviceAndOtherwiseInEnglish) {
    // German has texts, but a first launch does not follow the device to it: of the two system
    // languages tried here only Russian is taken over.
    Options.SystemLanguage = "de";
    EXPECT_EQ(LanguageAtLaunch(), Language::English);
    Options.SystemLanguage = "ru";
    EXPECT_EQ(LanguageAtLaunch(), Language::Russian);
    Ready();
    EXPECT_EQ(Localize("Settings.Language"), "Язык");
}

TEST_F(SettingsPage, AChosenLanguageShowsAtOnceAndIsKeptInTheSettingsAndTheSave) {
    StartPastTutorial();
    OpenSettings();
    Tap("Language");
    Tap("German");
    EXPECT_EQ(TextOf("LanguagePopup/Title"), "Sprache");
    EXPECT_TRUE(Sees("German/imgSelection") && !Sees("English/imgSelection"));
    // The entry that shows keys is offered only in a development build, which this is not.
    EXPECT_FALSE(Sees("Debug"));
    Quit();
    EXPECT_EQ(LanguageAtLaunch(), Language::German);

    // Makes the setting disagree with the save. The title screen then shows English text, and once
    // the save has been read its German is back.
    Host().Platform().Settings.SetInt("locale", 6);
    Host().Platform().Settings.Flush();
    LanguageAtLaunch();
    EXPECT_EQ(Localize("Settings.Language"), "Language");
    Ready();
    EXPECT_EQ(Localize("Settings.Language"), "Sprache");
}

// A stored language that has no texts, which another build may have left, would show every key: it counts as
// none, from the title screen on, and is not written back.
TEST_F(SettingsPage, AStoredLanguageWithoutTextsCountsAsNone) {
    Start();
    Quit();
    // Each row holds the stored number, the device's language, and the language and text expected.
    // An unusable number leads to the same choice as a first launch: 99 on a Russian device gives
    // Russian, -1 on a German one gives English.
    const std::tuple<int, const char*, Language, const char*> cases[] = {
        {7, "en", Language::English, "Language"},
        {99, "ru", Language::Russian, "Язык"},
        {-1, "de", Language::English, "Language"},
        {0, "en", Language::English, "Language"},
    };
    for (const auto& [setting, system, shown, title] : cases) {
        DataFolder& data = Host().Platform().Data;
        // Both the save and its backup must go, or the language in them would decide once the game
        // is ready.
        data.Remove(GameStateManager::FILE_NAME);
        data.Remove(GameStateManager::FILE_NAME_BACKUP);
        Host().Platform().Settings.SetInt("locale", setting);
        // Written out now, because the next launch reads the setting back.
        Host().Platform().Settings.Flush();
        Options.SystemLanguage = system;
        EXPECT_EQ(LanguageAtLaunch(), shown) << setting;
        EXPECT_EQ(Localize("Settings.Language"), title) << setting;
        Ready();
        DismissPopups();
        EXPECT_EQ(Localize("Settings.Language"), title) << setting;
        Quit();
        // Quitting stores the language that was in use, so the unusable number is replaced. In the
        // second row 99 becomes the number of Russian.
        EXPECT_EQ(Host().Platform().Settings.GetInt("locale"), static_cast<int>(shown)) << setting;
    }
}

// A record in no language that has texts, from an old file or a cloud copy without one, would show every key.
TEST_F(SettingsPage, ASaveInNoKnownLanguageTakesTheOneChosenHereOrElseEnglish) {
    Start();
    Quit();
    // Each row holds the setting, the number in the save, and the language and title expected. In
    // the first, the save's 6 is passed over for the German in the settings. In the second,
    // neither 99 nor 0 can be used, which leaves English.
    const std::tuple<int, int, Language, const char*> cases[] = {
        {15, 6, Language::German, "Sprache"},
        {99, 0, Language::English, "Language"},
        {40, 30, Language::Russian, "Язык"},
    };
    for (const auto& [setting, stored, shown, title] : cases) {
        Host().Platform().Settings.SetInt("locale", setting);
        Host().Platform().Settings.Flush();
        GameState save = SavePastTutorial();
        save.Locale = Language{stored};
        // The running game is ended before the save is put in place, so that it cannot write its
        // own over it.
        Kill();
        InstallSave(save);
        Launch();
        Ready();
        DismissPopups();
        EXPECT_EQ(LocalizationManager::Instance().CurrentLocalization(), shown) << stored;
        View().ShowLanguageSettingsPopup();
        ASSERT_TRUE(SeesSoon("LanguagePopup/Title"));
        EXPECT_EQ(TextOf("LanguagePopup/Title"), title) << stored;
        Quit();
    }
}

TEST_F(SettingsPage, ATimeOnScreenTakesTheNewLanguagesUnitsAtOnce) {
    StartPastTutorial();
    ValueText& timer = AddValue(*View().HudGO, {{0, 0}, {600, 80}, "Timer"}, TextStyles::FIGURE);
    // 3 hours, 43 minutes and 3 seconds, 13383 seconds in all, so that hours, minutes and seconds
    // all have a value.
    constexpr double SECONDS = 3 * 3600 + 43 * 60 + 3;
    timer.SetTime(SECONDS);
    const std::string english = timer.Widget().Value();
    LocalizationManager::Instance().SetCurrentLocalization(Language::Russian);
    // The same number as before. The text must be made anew all the same, because the units have
    // changed and the value has not.
    timer.SetTime(SECONDS);
    EXPECT_NE(timer.Widget().Value(), english);
    EXPECT_EQ(timer.Widget().Value(), Utility::SecondsToString(SECONDS));
}

TEST_F(SettingsPage, KeysShowForAMissingTextAndForADeveloperWhoAsks) {
    // Needed for the Debug entry tapped below, and set before the start.
    Options.Host.Development = true;
    StartPastTutorial();
    Logged.ExpectError("Localized text not found. for Key: No.Such.Key");
    EXPECT_EQ(Localize("No.Such.Key"), "No.Such.Key");

    View().ShowLanguageSettingsPopup();
    Tap("Debug");
    // With keys showing, the title is its own key. Choosing a language afterwards brings the texts
    // back.
    EXPECT_EQ(TextOf("LanguagePopup/Title"), "Settings.Language");
    EXPECT_TRUE(Sees("Debug/imgSelection") && !Sees("English/imgSelection"));
    Tap("French");
    EXPECT_EQ(TextOf("LanguagePopup/Title"), "Langue");
}

TEST_F(SettingsPage, EachSwitchTurnsItsOwnSoundOffAndShowsThatAfterARestart) {
    StartPastTutorial();
    OpenSettings();
    EXPECT_EQ(TextOf("SettingsPage/Version"), "v0.7.7b48");
    Tap("Music");
    Tap("Sounds");
    // The second tap turns the effects on again, so the two switches end in different positions
    // and a mix-up between them would show after the restart.
    Tap("Sounds");
    Quit();

    Restart();
    // Popups that come up at the start would lie over the shop button.
    View().RemoveAllPopups();
    OpenSettings();
    Wait(0.5);
    EXPECT_FALSE(AudioManager::Instance().IsAmbientSoundsOn());
    EXPECT_TRUE(AudioManager::Instance().IsSoundEffectsOn());
    EXPECT_TRUE(Sees("Music/imgBG_off") && Sees("Sounds/imgBG_on"));
}

// Each label fits, and neither is shown smaller than the other.
TEST_F(SettingsPage, TheTwoSwitchesLabelsShareOneSizeThatFitsBoth) {
    StartPastTutorial();
    OpenSettings();
    for (const PixelSize size : SHAPES) {
        Resize(size);
        for (const Language language : LANGUAGES) {
            SCOPED_TRACE(static_cast<int>(language));
            LocalizationManager::Instance().SetCurrentLocalization(language);
            // The labels are fitted again when a frame is drawn, so the sizes are read only after
            // it.
            Frame();
            Text& music = *Find("MusicSetting/Label")->Object->Get<Text>();
            Text& sounds = *Find("SoundsSetting/Label")->Object->Get<Text>();
            EXPECT_FALSE(music.Overflows() || sounds.Overflows());
            // The longer label sets the size for both, and which one is longer changes with the
            // language.
            EXPECT_FLOAT_EQ(music.FittedSize(), sounds.FittedSize())
                << music.Value() << ", " << sounds.Value() << " at " << size.Width << "x" << size.Height;
        }
    }
}

TEST_F(SettingsPage, SyncAsksForAConnectionAndThenForASignIn) {
    StartPastTutorial();
    OpenSettings();
    const int& signIns = Count(PopupEvents::SHOW_FBCONNECT_POPUP);
    const int& uploads = Count(GameEvents::SAVE_TO_CLOUD);
    EXPECT_FALSE(Sees("Logout") || Sees("UserId"));
    Tap("SyncProgress");
    Tap("NoInternetPopUp/Submit");
    // Offline, the tap leads to the connection message, and confirming that does not go on to a
    // sign-in.
    EXPECT_EQ(signIns, 0);

    Model().NumApplicationLaunches = 2;  // no welcome offer
    Network(true);
    Wait(2);
    Tap("SyncProgress");
    // Now connected but not signed in: the same button asks for a sign-in once, and nothing is
    // uploaded.
    EXPECT_EQ(std::pair(signIns, uploads), std::pair(1, 0));
}

// The shipped accounts set up no page, and a button that would open one is left out.
TEST_F(SettingsPage, OnlyThePagesThatAreSetUpAreOffered) {
    StartPastTutorial();
    // The first round uses the shipped accounts. The second swaps in accounts with pages and
    // restarts, as they are taken up only at launch.
    for (const bool isSetUp : {false, true}) {
        SCOPED_TRACE(isSetUp);
        if (isSetUp) {
            Options.Accounts = WithOwnPages();
            Quit();
            Restart();
        }
        OpenSettings();
        EXPECT_EQ(Sees("SettingsPage/RateUs"), isSetUp);
        EXPECT_EQ(Sees("ShopView/SocialPage"), isSetUp);
        // These need no page of their own, so they are there in both rounds.
        EXPECT_TRUE(Sees("SlotShop") && Sees("AboutUs") && Sees("Restore"));
        // With RateUs the column has three buttons, one for each row. Without it AboutUs moves up
        // to the top row and Restore stays level with the bottom one.
        ExpectRightColumnToSpanTheGrid(isSetUp ? std::vector<std::string_view>{"RateUs", "AboutUs", "Restore"}
                                               : std::vector<std::string_view>{"AboutUs", "Restore"});
    }
    // Still in the second round's game, which the helper left in the last language and shape it
    // tried. The taps go by element names and so do not depend on the texts shown.
    Tap("ShopView/SocialPage");
    Tap("SettingsPage/RateUs");
    Tap("RateUpPopup/Submit");
    // Compares the whole list, so the links must come in the order of the taps, with no other
    // opened.
    EXPECT_EQ(Host().OpenedLinks(),
              (std::vector<std::string>{"https://social.example/zummerby",
                                        "https://store.example/app?id=org.zummerby.game&reviewId=0"}));
    EXPECT_TRUE(Model().IsRated);
}

}  // namespace
