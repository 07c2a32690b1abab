#pragma once

#include <string>
#include <string_view>

// Where the device's answer to "is the network reachable?" comes from.
enum class NetworkReach {
    Machine,  // the machine's routes, asked anew each time
    On,
    Off,
};

// Whether the machine has a way out: a default route, IPv4 or IPv6, on an interface that is up. It reads the
// kernel's route tables and the interfaces' state from the files under `root`, and is cheap enough to ask
// several times a second: two small tables, and two tiny files for each interface that a default route names;
// no process, no socket, and no allocation once its path has grown to its length.
class NetworkRoutes {
public:
    explicit NetworkRoutes(std::string root = "/");

    // False, too, when the tables cannot be read.
    bool HasWayOut();

private:
    bool hasIpv4WayOut();
    bool hasIpv6WayOut();
    bool isInterfaceUp(std::string_view name);
    const char* interfaceFile(std::string_view name, std::string_view file);

    std::string _ipv4Table;
    std::string _ipv6Table;
    std::string _interfaces;
    std::string _path;  // reused, so that asking allocates nothing
};
