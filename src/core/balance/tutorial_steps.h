#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/formats/record.h"

// The steps of the tutorial. Saves store the values, and views compare them to decide what is shown yet.
enum class TutorialSteps : std::int32_t {
    GetUnit0 = 0,
    Get10Coins = 10,
    OpenEditMode = 20,
    GetComfort = 30,
    CloseEditMode = 40,
    Get30Coins = 50,
    GetUnit1 = 60,
    Get700Coins = 70,
    ShopSoft_ShopBtn = 80,
    ShopSoft_SoftItem = 90,
    LongTimeBonus = 100,
    Get20KCoins = 110,
    TimeSkip = 115,
    Get1MCoins = 120,
    ShortTimeBonus = 130,
    Get21MCoins = 140,
    ShopTimeSkip_ShopBtn = 150,
    ShopTimeSkip_HardTab = 160,
    ShopTimeSkip_TimeSkip = 170,
    GetUnit5 = 180,
    Reset_ResetBtn = 190,
    Reset_ResetPopup = 200,
    ShopReset_ShopBtn = 210,
    ShopReset_ResetTab = 220,
    ShopReset_ResetItem = 230,
    Gacha_GachaBtn = 240,
    Gacha_PackageItem = 250,
};

// Every step, in the order in which it is played.
inline constexpr std::array TUTORIAL_STEPS{
    TutorialSteps::GetUnit0,
    TutorialSteps::Get10Coins,
    TutorialSteps::OpenEditMode,
    TutorialSteps::GetComfort,
    TutorialSteps::CloseEditMode,
    TutorialSteps::Get30Coins,
    TutorialSteps::GetUnit1,
    TutorialSteps::Get700Coins,
    TutorialSteps::ShopSoft_ShopBtn,
    TutorialSteps::ShopSoft_SoftItem,
    TutorialSteps::LongTimeBonus,
    TutorialSteps::Get20KCoins,
    TutorialSteps::TimeSkip,
    TutorialSteps::Get1MCoins,
    TutorialSteps::ShortTimeBonus,
    TutorialSteps::Get21MCoins,
    TutorialSteps::ShopTimeSkip_ShopBtn,
    TutorialSteps::ShopTimeSkip_HardTab,
    TutorialSteps::ShopTimeSkip_TimeSkip,
    TutorialSteps::GetUnit5,
    TutorialSteps::Reset_ResetBtn,
    TutorialSteps::Reset_ResetPopup,
    TutorialSteps::ShopReset_ShopBtn,
    TutorialSteps::ShopReset_ResetTab,
    TutorialSteps::ShopReset_ResetItem,
    TutorialSteps::Gacha_GachaBtn,
    TutorialSteps::Gacha_PackageItem,
};

// How a step is presented: its banner and its hand.
struct TutorialSettingsData {
    std::int32_t StepId = 0;
    std::string Description;        // text key
    std::string PointedObjectName;  // empty for a step without a hand
    bool ShowCompleteAnimation = false;
    bool HideHandOnTap = false;
    std::string HandAnimation;

    RECORD_FIELDS("TutorialSettingsData", StepId, Description, PointedObjectName, ShowCompleteAnimation,
                  HideHandOnTap, HandAnimation)
};
