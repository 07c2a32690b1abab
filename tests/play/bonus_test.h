#pragma once

#include "play/game_test.h"
#include "sandbox/sandbox.h"
#include "shell/audio/audio_manager.h"
#include "support/saves.h"

// A home past its tutorial, with ads from one network and two pets that produce next to nothing by
// themselves.
class BonusTest : public GameTest {
protected:
    static constexpr double HOUR = 3600;

    void SetUp() override {
        InstallSave(SavePastTutorial({{.IsActive = true, .AnimalId = 0}, {.IsActive = true, .AnimalId = 1}}));
        Start();
        Model().CurrentTutorialStep = TUTORIAL_STEPS.back();
        Model().IsRated = true;
        for (SlotModel& slot : Model().Slots) slot.ProductionTime = 1000 * HOUR;
        Sandbox().ServeAdsOnlyFrom(AdNetwork::Engine);
        AdsEndAs(AdResult::Finished);
        Wait(5);
        DismissPopups();
    }

    AdSource& Ads() { return Sandbox().EngineAds.Source; }
    void AdsEndAs(std::optional<AdResult> result) { Ads().ForcedResult = result; }
    double Waiting(int slot) { return Model().Slots.at(slot).SoftValue.ToDouble(); }
    static std::string_view Music() { return AudioManager::Instance().CurrentAmbientSound(); }

    void TeachStep(TutorialSteps step) {
        Model().IsTutorialPassed = false;
        Model().CurrentTutorialStep = step;
    }

    void StartCandyRain() {
        Tap("ShortTermBonusButton");
        Tap("STBStartPopUp/Submit");
        ASSERT_TRUE(SeesSoon("CandyRainHint"));
    }

    // Leaves the finish popup asked for; the first time, it opens a frame later.
    void RunOutCandyRain() {
        Model().ShortTermBonusDuration = 0.1F;
        ASSERT_TRUE(WaitUntil([this] { return !Model().IsShortTermBonusActive; }));
    }
};
