#pragma once

#include <string>
#include <vector>

#include "platform/formats/record.h"

class Resources;

// The attribution service's token for each event that it is told of.
struct AttributionTokens {
    std::string LevelUp;
    std::string Prestige;
    std::string RewardedAdRequested;
    std::string RewardedAdCompleted;
    std::string InterstitialRequested;
    std::string InterstitialCompleted;
    std::string CrystalPackRevenue;
    std::string HotOfferRevenue;
    std::string SubscriptionTrial;
    std::string SocialSignIn;

    RECORD_FIELDS("AttributionTokens", LevelUp, Prestige, RewardedAdRequested, RewardedAdCompleted,
                  InterstitialRequested, InterstitialCompleted, CrystalPackRevenue, HotOfferRevenue,
                  SubscriptionTrial, SocialSignIn)
};

// A device of the maker's own, known by its advertising id.
struct TestDevice {
    std::string Id;
    std::string Description;

    RECORD_FIELDS("TestDevice", Id, Description)
};

// The accounts and pages of whoever operates the game, from the resource "accounts.json": one JSON object
// with these members, any of which may be left out. None has a built-in value, and none may be logged.
struct AccountSettings {
    // All empty when the file is absent or malformed.
    static AccountSettings Load(const Resources& resources);

    std::string AdGameId;
    std::string IncentivizedAdKey;
    std::vector<std::string> RewardedPlacements;  // in tier order
    std::vector<std::string> InterstitialPlacements;

    std::string SessionAnalyticsKey;
    std::string GameplayAnalyticsId;
    std::string GameplayAnalyticsSecret;
    std::string AttributionAppToken;
    AttributionTokens AttributionEvents;
    std::vector<TestDevice> TestDevices;

    std::string SocialAppId;
    std::string CloudSavesFolder;

    std::string ApplicationId;
    std::string StoreLink;  // the application id is appended as a query
    std::string SocialPageLink;
    std::string PrivacyPolicyLink;
    std::string TermsOfServiceLink;
    std::string SupportEmail;

    // Whether there is a store page on which to rate the game.
    bool HasStorePage() const { return !StoreLink.empty() && !ApplicationId.empty(); }

    RECORD_FIELDS("AccountSettings", AdGameId, IncentivizedAdKey, RewardedPlacements, InterstitialPlacements,
                  SessionAnalyticsKey, GameplayAnalyticsId, GameplayAnalyticsSecret, AttributionAppToken,
                  AttributionEvents, TestDevices, SocialAppId, CloudSavesFolder, ApplicationId, StoreLink,
                  SocialPageLink, PrivacyPolicyLink, TermsOfServiceLink, SupportEmail)
};
