/*
 * Gives the game's clips constant names, so that callers need not spell out the strings. An effect
 * carries flags for how it is played, while music is a bare name. The audio manager compares names
 * exactly, so a string here has to match its clip letter for letter, or nothing is heard.
 */
#pragma once

#include <string_view>

// A sound effect and the way it is played.
struct SoundEffect {
    // Only a view, so the text must outlive the effect; the string literals below last for the
    // whole program.
    std::string_view Name;
    bool FadesAmbient = false;  // the music dips while it plays
    bool Special = false;       // on a channel that ordinary effects cannot crowd
    // Each play gets a pitch between 0.7 and 1.3, so that quick repeats do not sound alike.
    bool RandomPitch = false;
};

namespace Sounds {

// The flags go by position: fades ambient, special, random pitch. A single `true`, as here, dips
// the music and nothing else, and reordering the fields of the struct would silently change every
// entry.
inline constexpr SoundEffect RATE_US{"00.2_Rate_us_window", true};
inline constexpr SoundEffect JUKEBOX_JUMPING{"1.0.4_JukeBox.Jumping", false, true};
inline constexpr SoundEffect JUKEBOX_SNEEZING{"1.0.4_JukeBox.Sneezing", false, true};
inline constexpr SoundEffect JUKEBOX_SPITTING{"1.0.4_JukeBox.Spitting", false, true};
inline constexpr SoundEffect TUTORIAL_STEP{"2.0.0_Tutorial.Steps", true, true};
// Only the third flag is set: an ordinary channel, no dip, and a varied pitch.
inline constexpr SoundEffect SLOT_TAP{"3.0.0_Slot.Open.Tap", false, false, true};
inline constexpr SoundEffect SLOT_SELECTED{"3.0.0_Slot.Selected", false, false, true};
inline constexpr SoundEffect WIKI_OPEN{"3.0.0_Wiki_Opening"};
inline constexpr SoundEffect EDIT_MODE_OPEN{"3.0.2_Slot.Edit.Mode.Open.Tap"};
inline constexpr SoundEffect EDIT_MODE_CLOSE{"3.0.3_Slot.Edit.Mode.Close.Tap"};
inline constexpr SoundEffect UNITS_BUY{"3.0.4_Slot.Units.Buy.Sound"};
inline constexpr SoundEffect HINT{"3.0.5_Slot.Hint", true};
inline constexpr SoundEffect COINS_ARRIVE{"3.0.6_Slot.Coins.Dasboard", false, true};
inline constexpr SoundEffect SLOT_CHARGED{"3.0.7_Slot.Animal.Charge", false, true};
inline constexpr SoundEffect STAR_ARRIVES{"4.0.0_Exp.Star.Collect"};
inline constexpr SoundEffect LEVEL_UP{"4.0.1_Exp.Level.Up.Sound"};
inline constexpr SoundEffect SHOP_OPEN{"5.0.0_Shop.Open.Sound"};
inline constexpr SoundEffect SHOP_CARD{"5.0.1_Shop.Cards.Sound"};
// The same clip as `SHOP_CARD`, but with a random pitch.
inline constexpr SoundEffect SHOP_ITEM_BOUGHT{"5.0.1_Shop.Cards.Sound", false, false, true};
inline constexpr SoundEffect SHOP_SWITCH{"5.0.2_Shop.Switch"};
inline constexpr SoundEffect ADD_TIME{"5.0.3.AddTime", true};
inline constexpr SoundEffect POPUP_OPEN{"6.0.0_PopUps.Opening.Sound"};
inline constexpr SoundEffect NEW_ANIMAL{"7.0.0_Lottery_NewPet", true, true};
inline constexpr SoundEffect CARD_OPEN{"8.0.0_Cards.Open.Sound"};
inline constexpr SoundEffect ANIMAL_LEVEL_UP{"8.0.1_Cards.PopUp.Animals.LevelUp", true};
inline constexpr SoundEffect BUTTON_TAP{"9.0.0_Buttons.Tap"};
inline constexpr SoundEffect LIMO_ARRIVE{"10.0.0_Limo.Arrive.Sound"};
inline constexpr SoundEffect ANIMAL_LEAVES{"10.0.1_Animals.Collection"};
inline constexpr SoundEffect LIMO_DEPARTURE{"10.0.2_Limo.Departure.Sound"};
inline constexpr SoundEffect PACKAGE_DROP{"12.0.13d_Package.ShowUp", false, true};
inline constexpr SoundEffect DAILY_DOUBLE_STAMP{"19.0.2_Stamp"};
// Differs from the name above only in a dot for an underscore. Lookup is exact, so the two are not
// interchangeable.
inline constexpr SoundEffect RESET_STAMP{"19.0.2.Stamp"};

}  // namespace Sounds

namespace Music {

// Music needs no flags: the manager always loops it on its own channel when it is played through
// `PlayAmbientSound`.
inline constexpr std::string_view START = "1.0.1_Sound.Start.game";
inline constexpr std::string_view MAIN = "1.0.2_Main.Ambient.Background";
inline constexpr std::string_view SHORT_TERM_BONUS = "1.0.3_Short.Bonus.Play.Sound";
inline constexpr std::string_view JUKEBOX = "1.0.4_JukeBox.Activation.Sound";  // followed by 1, 2 or 3
inline constexpr std::string_view LOTTERY = "7.0.0_Lottery.Cards.Sound";
inline constexpr std::string_view DEPARTURE = "10.0.3_Departure.Animals.Music";

}  // namespace Music
