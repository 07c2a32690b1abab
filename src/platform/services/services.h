#pragma once

class AppMetrics;
class Attribution;
class CachedVideoNetwork;
class CloudAuth;
class CloudStorage;
class EngineAdService;
class GameplayAnalytics;
class IncentivizedAdNetwork;
class LocalNotifications;
class SessionAnalytics;
class SocialAppEvents;
class SocialNetwork;
class StoreService;
class TieredAdNetwork;

// The outside services, by role. Whoever fills this in owns them and keeps them for the whole run.
//
// Every service answers on the main thread and on a later frame, never from inside the call. It keeps a
// callback until it has answered, so a callback must check that what it captured is still there.
struct Services {
    TieredAdNetwork& TieredAds;
    EngineAdService& EngineAds;
    CachedVideoNetwork& CachedVideos;
    IncentivizedAdNetwork& IncentivizedAds;

    StoreService& Store;

    ::SessionAnalytics& SessionAnalytics;
    ::AppMetrics& AppMetrics;
    ::GameplayAnalytics& GameplayAnalytics;
    SocialAppEvents& AppEvents;
    ::Attribution& Attribution;

    SocialNetwork& Social;
    ::CloudAuth& CloudAuth;
    ::CloudStorage& CloudStorage;

    LocalNotifications& Notifications;
};
