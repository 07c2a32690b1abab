/*
 * The network's callbacks drive a loop: load() makes a fresh ad object, and its closing or failing
 * leads to the next load and answers the request that Show() kept.
 */
#include "services/ads/tiered_placement.h"

#include <utility>

#include "platform/system/log.h"
#include "services/ads/ad_config.h"
#include "services/outside_services.h"

TieredPlacement::TieredPlacement(Kind kind, std::string placementId)
    : _kind(kind), _placementId(std::move(placementId)) {}

void TieredPlacement::Show(const AdRequest& request) {
    // An ad is good for one showing: the flag drops here and rises again only when a later load
    // reports success.
    _isLoaded = false;
    _request = request;
    _ad->Show();
}

void TieredPlacement::load() {
    TieredAdNetwork& network = OutsideServices::Get().TieredAds;
    _ad.reset();
    _ad = _kind == Kind::Rewarded ? network.CreateRewarded(_placementId)
                                  : network.CreateInterstitial(_placementId);
    _ad->Register({.DidLoad = [this] { _isLoaded = true; },
                   .DidFailWithError = [this](const std::string& /*error*/) { onFailed(); },
                   .WillLogImpression = [] { Log::Info("Ads: an ad has appeared"); },
                   .DidClick = [] { Log::Info("Ads: an ad was tapped"); },
                   .DidSucceed = [] { Log::Info("Ads: a rewarded video was watched to its end"); },
                   .DidClose = [this] { onClosed(); }});
    _ad->Load();
}

void TieredPlacement::onClosed() {
    load();
    _request.Answer(AdResult::Finished);
}

void TieredPlacement::onFailed() {
    _isLoaded = false;
    _ad.reset();
    StartRoutine(loadLater());
    // A load that fails comes here too. With no request waiting, the shared callbacks are empty
    // and the answer runs nothing.
    _request.Answer(AdResult::Failed);
}

Routine TieredPlacement::loadLater() {
    co_await Seconds(AdConfig::RELOAD_DELAY);
    load();
}
