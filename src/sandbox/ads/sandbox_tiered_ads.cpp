/*
 * Gives each placement its own ad object, which loads through the shared `Source`, is shown at
 * most once per load and reports through registered callbacks. Its owner may destroy it at any
 * time, even inside a callback, so each delayed step first checks that `_callbacks` still exists.
 */
#include "sandbox/ads/sandbox_tiered_ads.h"

#include <utility>

#include "sandbox/support/delayed_calls.h"

// Answers under way hold the callbacks weakly, and so are dropped once the ad has been disposed of.
class SandboxTieredAds::Ad : public TieredAd {
public:
    Ad(SandboxTieredAds& network, std::string_view placement, bool isRewarded)
        : _network(network), _placement(placement), _isRewarded(isRewarded) {}

    // Assigns into the shared object instead of replacing it, since a new pointer would make the
    // answers under way look disposed of.
    void Register(Callbacks callbacks) override { *_callbacks = std::move(callbacks); }

    void Load() override {
        _network.Source.Fetch([this, alive = std::weak_ptr(_callbacks)](bool filled) {
            if (alive.expired()) return;
            if (!filled) return fail("No ad is available.");
            _isLoaded = true;
            watchForWithdrawal();
            report(&Callbacks::DidLoad);
        });
    }

    void Show() override {
        auto ended = [this, alive = std::weak_ptr(_callbacks)](AdResult result) {
            if (!alive.expired()) end(result);
        };
        // Uses the ad up before anything is played, so a second `Show` without a new `Load` ends
        // in `DidFailWithError`.
        if (!std::exchange(_isLoaded, false)) return _network.Source.Refuse(ended);
        _network.LastPlacement = _placement;
        _network._later.NextFrame([this, alive = std::weak_ptr(_callbacks)] {
            if (!alive.expired()) report(&Callbacks::WillLogImpression);
        });
        _network.Source.Play(false, ended);
    }

private:
    void watchForWithdrawal() {
        const auto isGone = [this, alive = std::weak_ptr(_callbacks)] {
            // The order matters: `_isLoaded` belongs to this ad and may be read only while the ad
            // exists.
            return alive.expired() || !_isLoaded;
        };
        _network._later.When([this, isGone] { return isGone() || _network.Source.IsEmpty; },
                             [this, isGone] {
                                 // The wait also ends when the ad was shown or disposed of, and
                                 // neither is a withdrawal.
                                 if (isGone()) return;
                                 _isLoaded = false;
                                 fail("The ad has been withdrawn.");
                             });
    }

    void end(AdResult result) {
        if (result == AdResult::Failed) return fail("The ad could not be shown.");
        // `DidSucceed` may destroy this ad, so the check afterwards uses a local pointer and no
        // member. A finished rewarded ad reports `DidSucceed` and then `DidClose`, a skipped one
        // only `DidClose`.
        const std::weak_ptr alive = _callbacks;
        if (_isRewarded && result == AdResult::Finished) report(&Callbacks::DidSucceed);
        if (!alive.expired()) report(&Callbacks::DidClose);
    }

    // These two call a copy, since the callback may dispose of this ad.
    void report(std::function<void()> Callbacks::*which) const {
        if (const auto callback = (*_callbacks).*which) callback();
    }

    void fail(const std::string& error) const {
        if (const auto callback = _callbacks->DidFailWithError) callback(error);
    }

    SandboxTieredAds& _network;
    std::string _placement;
    bool _isRewarded;
    bool _isLoaded = false;
    // Owned by this ad alone, so it also serves as the sign that the ad is alive.
    std::shared_ptr<Callbacks> _callbacks = std::make_shared<Callbacks>();
};

std::unique_ptr<TieredAd> SandboxTieredAds::CreateRewarded(std::string_view placementId) {
    return std::make_unique<Ad>(*this, placementId, true);
}

std::unique_ptr<TieredAd> SandboxTieredAds::CreateInterstitial(std::string_view placementId) {
    return std::make_unique<Ad>(*this, placementId, false);
}
