#pragma once

#include <string>

#include "platform/services/services.h"
#include "sandbox/ads/sandbox_cached_videos.h"
#include "sandbox/ads/sandbox_engine_ads.h"
#include "sandbox/ads/sandbox_incentivized_ads.h"
#include "sandbox/ads/sandbox_tiered_ads.h"
#include "sandbox/analytics/analytics_journal.h"
#include "sandbox/analytics/sandbox_analytics.h"
#include "sandbox/cloud/sandbox_cloud_auth.h"
#include "sandbox/cloud/sandbox_cloud_storage.h"
#include "sandbox/notifications/sandbox_notifications.h"
#include "sandbox/social/sandbox_social_network.h"
#include "sandbox/store/sandbox_store.h"

enum class AdNetwork { None, Tiered, Engine, Cached, Incentivized };

// Local stand-ins for all the outside services: they need no account and nothing leaves the machine. The
// game sees them through `AsServices`; tests steer them through their public fields.
class Sandbox {
public:
    // With an empty `cloudFolder` the cloud is the folder "cloud" inside the data folder.
    Sandbox(const Surroundings& around, StoreCatalogue catalogue, const std::string& cloudFolder = {});
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    Services AsServices();

    // Empties every other ad network. The game learns of it on the next frame.
    void ServeAdsOnlyFrom(AdNetwork network);

    SandboxTieredAds TieredAds;
    SandboxEngineAds EngineAds;
    SandboxCachedVideos CachedVideos;
    SandboxIncentivizedAds IncentivizedAds;

    SandboxStore Store;

    AnalyticsJournal Journal;
    SandboxSessionAnalytics SessionAnalytics{Journal};
    SandboxAppMetrics AppMetrics{Journal};
    SandboxGameplayAnalytics GameplayAnalytics{Journal};
    SandboxAppEvents AppEvents{Journal};
    SandboxAttribution Attribution{Journal};

    SandboxSocialNetwork Social;
    SandboxCloudAuth CloudAuth;
    SandboxCloudStorage CloudStorage;

    SandboxNotifications Notifications;
};
