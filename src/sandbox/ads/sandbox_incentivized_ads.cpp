/*
 * Translates ad results into text events for one listener. Loading does nothing until
 * initialization has succeeded.
 */
#include "sandbox/ads/sandbox_incentivized_ads.h"

#include <utility>

void SandboxIncentivizedAds::SetListener(std::function<void(std::string_view)> listener) {
    _listener = std::move(listener);
}

void SandboxIncentivizedAds::LoadRewardedInterstitial() {
    if (_isInitialized) _stock.Fill();
}

void SandboxIncentivizedAds::ShowRewardedInterstitial() {
    _stock.Play(true, [this](AdResult result) {
        if (result == AdResult::Skipped) report(USER_CLOSED_EARLY);
        if (result == AdResult::Failed) report(REWARD_REJECTED);
        // Closes every sequence: a skipped ad sends `USER_CLOSED_EARLY` and then this, a finished
        // one only this.
        report(HIDDEN_REWARDED);
    });
}

void SandboxIncentivizedAds::report(std::string_view event) const {
    if (_listener) _listener("sample ad: " + std::string(event));
}
