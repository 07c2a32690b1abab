#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/system/network_routes.h"

class DataFolder;

struct DeviceOptions {
    bool IsDevelopmentBuild = false;
    NetworkReach Network = NetworkReach::On;
    std::string RoutesRoot = "/";  // where the machine's route tables are read, for `NetworkReach::Machine`
    std::string Language = "en";

    // Shows a link that has been found safe; false when nothing could show it.
    std::function<bool(const std::string& url)> ShowLink;
};

// What the game may ask about the machine it runs on, and the way out of it for links.
class Device {
public:
    Device(DataFolder& data, DeviceOptions options);

    // Both are random, in the 8-4-4-4-12 hexadecimal form, made at first use and kept in the data folder.
    const std::string& Identifier();
    const std::string& AdvertisingIdentifier();

    bool IsDevelopmentBuild() const { return _options.IsDevelopmentBuild; }

    // The two-letter code of the system's language, such as "ru".
    const std::string& SystemLanguage() const { return _options.Language; }

    // As the switch says, or else whether the machine has a route out at this moment.
    bool IsNetworkReachable();
    NetworkReach Network() const { return _options.Network; }
    void SetNetwork(NetworkReach network) { _options.Network = network; }
    void SetNetworkReachable(bool reachable) { SetNetwork(reachable ? NetworkReach::On : NetworkReach::Off); }

    // Opens an http, https or mailto link in the player's own program for it. Any other link is refused.
    bool OpenLink(std::string_view url);

private:
    std::string loadOrCreateIdentifier(std::string_view file);

    DataFolder& _data;
    DeviceOptions _options;
    NetworkRoutes _routes;
    std::string _identifier;
    std::string _advertisingIdentifier;
};
