#pragma once

#include <string_view>

// How the ad networks are used. The ids and keys that they want are in `AccountSettings`.
struct AdConfig {
    // The placements of the engine's ad service.
    static constexpr std::string_view REWARDED_PLACEMENT = "rewardedVideo";
    static constexpr std::string_view INTERSTITIAL_PLACEMENT = "video";

    // Seconds before the tiered network is asked again for an ad that failed.
    static constexpr double RELOAD_DELAY = 10;

    // Seconds that a rewarded request waits, once, for any network to become ready.
    static constexpr double FAIL_CHECK_DELAY = 3;

    // The cached video network only reports success, so silence for this many seconds counts as failure.
    static constexpr double CACHED_VIDEO_TIMEOUT = 45;
};
