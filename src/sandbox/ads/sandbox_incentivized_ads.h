/*
 * Holds one ad and the state that decides whether another may be loaded. The order is `SetSdkKey`,
 * `Initialize`, then `LoadRewardedInterstitial`.
 */
#pragma once

#include "platform/services/ad_networks.h"
#include "sandbox/ads/ad_source.h"

// Stands in for the incentivized interstitial network, whose ads can be closed early.
class SandboxIncentivizedAds : public IncentivizedAdNetwork {
public:
    explicit SandboxIncentivizedAds(const Surroundings& around) : Source(around) {}

    void SetSdkKey(std::string_view key) override { _hasKey = !key.empty(); }
    // Looks at the key only now: one set later needs another `Initialize`, and a call without a
    // key turns loading off.
    void Initialize() override { _isInitialized = _hasKey; }
    void SetListener(std::function<void(std::string_view)> listener) override;
    void LoadRewardedInterstitial() override;
    bool IsReady() const override { return _stock.IsReady(); }
    void ShowRewardedInterstitial() override;

    AdSource Source;

private:
    void report(std::string_view event) const;

    // Refers to `Source` of this same object.
    AdStock _stock{Source};
    bool _hasKey = false;
    bool _isInitialized = false;
    std::function<void(std::string_view)> _listener;
};
