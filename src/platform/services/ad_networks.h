#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// One ad of the tiered network, good for one showing. Destroying it disposes of the ad: none of its
// callbacks runs afterwards. It may be destroyed from inside one of them.
class TieredAd {
public:
    struct Callbacks {
        std::function<void()> DidLoad;
        std::function<void(const std::string& error)> DidFailWithError;  // in loading or in showing
        std::function<void()> WillLogImpression;
        std::function<void()> DidClick;
        std::function<void()> DidSucceed;  // a rewarded video ran to its end; `DidClose` follows
        std::function<void()> DidClose;
    };

    virtual ~TieredAd() = default;

    // Any of the callbacks may be left empty.
    virtual void Register(Callbacks callbacks) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
};

// A network that sells rewarded videos in price tiers, and interstitials, each under a placement id.
class TieredAdNetwork {
public:
    virtual ~TieredAdNetwork() = default;

    virtual std::unique_ptr<TieredAd> CreateRewarded(std::string_view placementId) = 0;
    virtual std::unique_ptr<TieredAd> CreateInterstitial(std::string_view placementId) = 0;
};

enum class AdResult { Finished, Skipped, Failed };

// The ad service that comes with the engine. Once initialised it keeps itself supplied with ads.
class EngineAdService {
public:
    virtual ~EngineAdService() = default;

    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(std::string_view placement, std::function<void(AdResult)> ended) = 0;
};

// A network that downloads a video ahead of time, for its default location. It reports one thing only:
// that a rewarded video was watched to its end.
class CachedVideoNetwork {
public:
    virtual ~CachedVideoNetwork() = default;

    virtual void SetDidCompleteRewardedVideo(std::function<void()> completed) = 0;
    virtual void CacheRewardedVideo() = 0;
    virtual bool HasRewardedVideo() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual bool HasInterstitial() const = 0;
    virtual void ShowInterstitial() = 0;
};

// A network of rewarded interstitials that reports in event texts, to be matched by substring.
class IncentivizedAdNetwork {
public:
    // The ad has left the screen. This also follows each of the three below.
    static constexpr std::string_view HIDDEN_REWARDED = "HIDDENREWARDED";
    static constexpr std::string_view USER_CLOSED_EARLY = "USERCLOSEDEARLY";
    static constexpr std::string_view REWARD_REJECTED = "REWARDREJECTED";
    static constexpr std::string_view REWARD_TIMEOUT = "REWARDTIMEOUT";

    virtual ~IncentivizedAdNetwork() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize() = 0;
    virtual void SetListener(std::function<void(std::string_view eventText)> listener) = 0;
    virtual void LoadRewardedInterstitial() = 0;
    virtual bool IsReady() const = 0;
    virtual void ShowRewardedInterstitial() = 0;
};
