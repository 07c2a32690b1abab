/*
 * Checks how NetworkRoutes tells from the kernel's files whether the machine has a way out, and
 * how Device combines that answer with a manual switch. MachineFiles builds a small imitation of
 * /proc and /sys in a temporary folder, and the table rows below are put together into its routing
 * tables. A way out takes a usable default route on an interface that is itself up and is not the
 * loopback. The files may change between questions, and the answer has to change with them.
 */
#include "platform/system/network_routes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/data_folder.h"
#include "platform/files/temporary_folder.h"
#include "platform/system/device.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* IPV4_HEADING =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// The destination is not zero, so this row is no default route, although the route and its
// interface are both up.
constexpr const char* IPV4_SUBNET = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
constexpr const char* IPV6_LINK_LOCAL =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth0\n";
// With a zero destination and a zero prefix length this looks like a default route, but its flags
// contain 0200, which marks a route that rejects traffic.
constexpr const char* IPV6_LOOPBACK_REJECT =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

// The flags are hexadecimal bits: 1 for up, 2 for a gateway and 0200 for reject. So 0003 is a
// usable route, 0002 is not up, and 0201 is up but unreachable.
std::string ipv4Default(const std::string& interface, const char* flags = "0003") {
    return interface + "\t00000000\t010200C0\t" + flags + "\t0\t0\t0\t00000000\t0\t0\t0\n";
}

// In this table the flags have eight digits and the interface comes last.
std::string ipv6Default(const std::string& interface, const char* flags = "00000003") {
    return "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
           "fd000000000000000000000000000001 00000400 00000002 00000000 " +
           std::string(flags) + "     " + interface + "\n";
}

// The line must not be empty, since pop_back on an empty string is undefined.
std::string withoutLineEnd(std::string line) {
    line.pop_back();
    return line;
}

// A root folder with the files that the kernel would show under /proc and /sys.
class MachineFiles {
public:
    MachineFiles() {
        // Switched on and connected; with no carrier; waiting to be let in; switched off; a tunnel; the
        // loopback.
        Interface("eth0", "0x1003", "up");
        Interface("wlan0", "0x1003", "down");
        Interface("wlan1", "0x1003", "dormant");
        Interface("eth1", "0x1002", "down");
        Interface("tun0", "0x1091", "unknown");
        Interface("lo", "0x9", "unknown");
    }

    const std::string& Root() const { return _folder.Path(); }

    // The path has to be relative, because joining an absolute one would drop the root. Writing to
    // the same path again replaces the text, which is how a test changes the machine midway.
    void Write(const std::string& path, const std::string& text) const {
        const fs::path file = fs::path(Root()) / path;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read right after it.
        std::ofstream(file, std::ios::binary) << text;
    }

    // The lowest bit of the flags means switched on: 0x1003 has it and 0x1002 does not. 0x9 is
    // that bit plus 8, the mark of the loopback. The state is separate, so an interface can be
    // switched on and still have no carrier.
    void Interface(const std::string& name, const char* flags, const char* state) const {
        Write("sys/class/net/" + name + "/flags", std::string(flags) + "\n");
        Write("sys/class/net/" + name + "/operstate", std::string(state) + "\n");
    }

    void Tables(const std::string& ipv4, const std::string& ipv6) const {
        Write("proc/net/route", ipv4);
        Write("proc/net/ipv6_route", ipv6);
    }

private:
    TemporaryFolder _folder;
};

TEST(NetworkRoutes, FindADefaultRouteOnAnInterfaceThatIsUp) {
    const std::string subnetOnly = std::string(IPV4_HEADING) + IPV4_SUBNET;
    const std::string noIpv6 = std::string(IPV6_LINK_LOCAL) + IPV6_LOOPBACK_REJECT;
    // Holds a row cut off after its destination, an empty line, bytes that are not text, flags
    // that are not a number, and a very long line with no end. A row appended to it therefore
    // needs a line break first, or it would become part of that last line.
    const std::string garbage =
        "eth0\t00000000\n\n\x01\xff garbage\teth0\t00000000\t0\tzz\n" + std::string(5000, 'x');
    const struct {
        const char* Case;
        std::string Ipv4, Ipv6;
        bool HasWayOut;
    } cases[] = {
        {"no default route", subnetOnly, noIpv6, false},
        {"an IPv4 default route", subnetOnly + ipv4Default("eth0"), noIpv6, true},
        {"an IPv4 default route with no line end", withoutLineEnd(ipv4Default("eth0")), "", true},
        {"an IPv4 default route on a tunnel of unknown state", ipv4Default("tun0"), noIpv6, true},
        {"an IPv4 default route on an interface with no carrier", ipv4Default("wlan0"), noIpv6, false},
        {"an IPv4 default route on an interface still dormant", ipv4Default("wlan1"), noIpv6, false},
        {"an IPv4 default route on an interface switched off", ipv4Default("eth1"), noIpv6, false},
        {"an IPv4 default route that is not up", ipv4Default("eth0", "0002"), noIpv6, false},
        {"an unreachable IPv4 default route", ipv4Default("eth0", "0201"), noIpv6, false},
        {"an IPv4 default route on an interface not known", ipv4Default("eth9"), noIpv6, false},
        {"an IPv4 default route on the loopback", ipv4Default("lo"), "", false},
        {"an IPv6 default route only", "", noIpv6 + ipv6Default("eth0"), true},
        {"the kernel's unreachable IPv6 route on the loopback only", "", IPV6_LOOPBACK_REJECT, false},
        {"an unreachable IPv6 default route", "", ipv6Default("eth0", "00200200"), false},
        {"an IPv6 default route on an interface with no carrier", "", ipv6Default("wlan0"), false},
        {"an IPv6 default route on the loopback", "", ipv6Default("lo"), false},
        {"an interface named to lead out of its folder", ipv4Default("../../up"), ipv6Default("../../up"),
         false},
        {"garbage", garbage, garbage, false},
        {"garbage before a default route", garbage + "\n" + ipv4Default("eth0"), garbage, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Case);
        // Each row gets its own folder, so no table or interface is left over from the row before.
        const MachineFiles machine;
        machine.Tables(row.Ipv4, row.Ipv6);
        // This lands in sys/up, outside the folder of interfaces, and describes a working
        // interface. If the name in the route were simply joined to the path, these files would be
        // found and the answer would be true.
        machine.Interface("../../up", "0x1003", "up");
        NetworkRoutes routes(machine.Root());
        EXPECT_EQ(routes.HasWayOut(), row.HasWayOut);
        // The same object is asked twice, so a first reading must leave nothing behind that alters
        // the second.
        EXPECT_EQ(routes.HasWayOut(), row.HasWayOut) << "when asked again";
    }
}

TEST(NetworkRoutes, FindNoWayOutInTablesThatCannotBeRead) {
    const MachineFiles missing;
    EXPECT_FALSE(NetworkRoutes(missing.Root()).HasWayOut()) << "missing";

    const MachineFiles folders;
    // Writing a file beneath the table's path turns the table itself into a folder, which exists
    // but cannot be read as text.
    folders.Write("proc/net/route/unreadable", ipv4Default("eth0"));
    folders.Write("proc/net/ipv6_route/unreadable", ipv6Default("eth0"));
    EXPECT_FALSE(NetworkRoutes(folders.Root()).HasWayOut()) << "folders in their place";

    const MachineFiles stateless;
    stateless.Tables(ipv4Default("eth0"), "");
    // The route is good and the flags still say switched on, so it is the missing state alone that
    // makes the answer false.
    fs::remove(fs::path(stateless.Root()) / "sys/class/net/eth0/operstate");
    EXPECT_FALSE(NetworkRoutes(stateless.Root()).HasWayOut()) << "the interface's state missing";
}

TEST(NetworkRoutes, AnswerAsTheMachineIsAtEachQuestion) {
    const MachineFiles machine;
    // The object is made before any table exists, and its root ends in a slash; neither may affect
    // the later answers.
    NetworkRoutes routes(machine.Root() + "/");
    machine.Tables(ipv4Default("eth0"), "");
    EXPECT_TRUE(routes.HasWayOut());
    machine.Interface("eth0", "0x1003", "down");
    EXPECT_FALSE(routes.HasWayOut());
    // The IPv4 table is emptied, which leaves the tunnel's IPv6 route as the one way out.
    machine.Tables("", ipv6Default("tun0"));
    EXPECT_TRUE(routes.HasWayOut());
}

TEST(DeviceNetwork, FollowsTheMachineUnlessSwitched) {
    const MachineFiles machine;
    machine.Tables(ipv4Default("eth0"), "");
    const TemporaryFolder folder;
    DataFolder data(folder.Path());
    Device device(data, {.Network = NetworkReach::Machine, .RoutesRoot = machine.Root()});
    EXPECT_TRUE(device.IsNetworkReachable());
    // The switch wins over the machine, whose default route is still in place.
    device.SetNetworkReachable(false);
    EXPECT_FALSE(device.IsNetworkReachable());

    machine.Tables("", "");
    // Going back to the machine drops the switch. The answer stays false, but now because the
    // tables are empty.
    device.SetNetwork(NetworkReach::Machine);
    EXPECT_FALSE(device.IsNetworkReachable());
    // The switch works in the other direction too: reachable, although there is no route.
    device.SetNetworkReachable(true);
    EXPECT_TRUE(device.IsNetworkReachable());
}

}  // namespace
