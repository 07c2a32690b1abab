#pragma once

#include <string>

#include "core/game.h"

struct HotOfferData;

// Turns the game's events into analytics reports. Nothing waits for it, and it changes nothing but the two
// counts of ads. It is the last controller to start, so it hears of a thing when the others have done it.
class AnalyticsController : public ControllerBase<Game> {
protected:
    void OnStart() override;

private:
    void listenForProgress();
    void listenForSpending();

    static void onLevelUp();
    static void onLotteryUnlock();
    static void onSessionStarted();
    static void onPrestige();
    static void onTutorialStep(int stepId);
    static void onTutorialCompleted();
    static void onAd(const std::string& type, bool completed, const std::string& placement);
    static void onAnimalUpgradePurchased(int animalId);
    static void onSubscription(const HotOfferData& offer);
};
