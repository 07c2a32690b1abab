#include <fmt/core.h>

#include "play/bonus_test.h"
#include "shell/localization/localization_manager.h"

namespace {

using Localization::Language;

// An offer that is paid for with an ad, and cannot be taken, says why, in every language: that there is no
// connection, or else that no video is ready yet. The time skip and the gift of crystals say it alike.
class OfflineNotes : public BonusTest {
protected:
    void ExpectNote(std::string_view popup, std::string_view key) {
        const std::string note = fmt::format("{}/NoAd", popup);
        for (const Language language : {Language::English, Language::German, Language::Russian,
                                        Language::Chinese, Language::French, Language::Spanish}) {
            Localization::LocalizationManager::Instance().SetCurrentLocalization(language);
            Frame();
            ASSERT_TRUE(Sees(note)) << note;
            EXPECT_EQ(TextOf(note), Localize(key)) << static_cast<int>(language);
        }
        Localization::LocalizationManager::Instance().SetCurrentLocalization(Language::English);
    }

    void ExpectEveryNote(std::string_view popup, std::string_view adButton) {
        Network(false);
        Wait(1);
        ExpectNote(popup, "NoInternet.Title");
        EXPECT_FALSE(CanTap(adButton));

        Network(true);
        Sandbox().ServeAdsOnlyFrom(AdNetwork::None);
        Wait(1);
        ExpectNote(popup, "Shop.NoVideo");

        Sandbox().ServeAdsOnlyFrom(AdNetwork::Engine);
        EXPECT_TRUE(WaitUntil([&] { return CanTap(adButton); }));
        EXPECT_FALSE(Sees(fmt::format("{}/NoAd", popup)));
    }
};

TEST_F(OfflineNotes, WelcomeBackSaysWhyItCannotDouble) {
    Model().Slots[0].SoftValue = 100;
    Away(HOUR);
    ASSERT_TRUE(SeesSoon("DailyDoublePopup"));
    ExpectEveryNote("DailyDoublePopup", "WatchAd");
    Tap("WatchAd");
    EXPECT_TRUE(SeesSoon("IcomeDoubledPopup"));
}

}  // namespace
