#include "sandbox/sandbox.h"

#include <utility>

#include "platform/files/data_folder.h"

// Members are built in the order they are declared, not in the order of this list. The journal has
// to stay ahead of the analytics that write to it, and the authentication ahead of the storage
// that asks it who is signed in.
Sandbox::Sandbox(const Surroundings& around, StoreCatalogue catalogue, const std::string& cloudFolder)
    : TieredAds(around),
      EngineAds(around),
      CachedVideos(around),
      IncentivizedAds(around),
      Store(around, std::move(catalogue)),
      Journal(around),
      Social(around),
      CloudAuth(around),
      CloudStorage(around, CloudAuth, cloudFolder.empty() ? around.Data.PathOf("cloud") : cloudFolder),
      Notifications(around) {}

Services Sandbox::AsServices() {
    return {.TieredAds = TieredAds,
            .EngineAds = EngineAds,
            .CachedVideos = CachedVideos,
            .IncentivizedAds = IncentivizedAds,
            .Store = Store,
            .SessionAnalytics = SessionAnalytics,
            .AppMetrics = AppMetrics,
            .GameplayAnalytics = GameplayAnalytics,
            .AppEvents = AppEvents,
            .Attribution = Attribution,
            .Social = Social,
            .CloudAuth = CloudAuth,
            .CloudStorage = CloudStorage,
            .Notifications = Notifications};
}

void Sandbox::ServeAdsOnlyFrom(AdNetwork network) {
    // Every source is set either way, so a later call replaces an earlier one. `None` matches no
    // line and empties all four.
    TieredAds.Source.IsEmpty = network != AdNetwork::Tiered;
    EngineAds.Source.IsEmpty = network != AdNetwork::Engine;
    CachedVideos.Source.IsEmpty = network != AdNetwork::Cached;
    IncentivizedAds.Source.IsEmpty = network != AdNetwork::Incentivized;
}
