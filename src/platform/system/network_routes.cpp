#include "platform/system/network_routes.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/files/file_descriptor.h"

namespace {

// The kernel's values, which a game has no other need of its headers for.
constexpr std::uint32_t ROUTE_UP = 0x0001;          // RTF_UP
constexpr std::uint32_t ROUTE_REJECT = 0x0200;      // RTF_REJECT: unreachable, prohibited or a black hole
constexpr std::uint32_t INTERFACE_UP = 0x1;         // IFF_UP
constexpr std::uint32_t INTERFACE_LOOPBACK = 0x8;   // IFF_LOOPBACK
constexpr std::size_t LONGEST_INTERFACE_NAME = 15;  // IFNAMSIZ, less its terminating zero

constexpr std::string_view ANY_IPV4_ADDRESS = "00000000";
constexpr std::string_view ANY_IPV6_ADDRESS = "00000000000000000000000000000000";

// The lines of a file, read a block at a time into a buffer of its own. A line longer than the buffer comes
// in pieces; no line of these tables comes near it.
class FileLines {
public:
    explicit FileLines(const char* path) : _file(::open(path, O_RDONLY | O_CLOEXEC)) {}

    // Without its line end. Nothing at the end of the file, or once reading has failed.
    std::optional<std::string_view> Next() {
        while (true) {
            const std::string_view held(_buffer.data() + _begin, _end - _begin);
            const std::size_t lineEnd = held.find('\n');
            if (lineEnd != std::string_view::npos) {
                _begin += lineEnd + 1;
                return held.substr(0, lineEnd);
            }
            if (_isAtEnd && held.empty()) return std::nullopt;
            if (_isAtEnd || held.size() == _buffer.size()) {
                _begin = _end;
                return held;
            }
            if (!fill()) return std::nullopt;
        }
    }

private:
    bool fill() {
        std::memmove(_buffer.data(), _buffer.data() + _begin, _end - _begin);
        _end -= std::exchange(_begin, 0);
        if (!_file.IsOpen()) return false;
        ssize_t count = 0;
        do {
            count = ::read(_file.Number(), _buffer.data() + _end, _buffer.size() - _end);
        } while (count < 0 && errno == EINTR);
        if (count < 0) return false;
        _isAtEnd = count == 0;
        _end += static_cast<std::size_t>(count);
        return true;
    }

    FileDescriptor _file;
    std::array<char, 4096> _buffer{};
    std::size_t _begin = 0;
    std::size_t _end = 0;
    bool _isAtEnd = false;
};

// Takes the next field off a line of fields separated by blanks.
std::string_view takeField(std::string_view& line) {
    constexpr std::string_view BLANKS = " \t";
    const std::size_t begin = std::min(line.find_first_not_of(BLANKS), line.size());
    line.remove_prefix(begin);
    const std::size_t end = std::min(line.find_first_of(BLANKS), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

void skipFields(std::string_view& line, int count) {
    for (; count > 0; --count) takeField(line);
}

std::optional<std::uint32_t> hexadecimal(std::string_view text) {
    if (text.starts_with("0x")) text.remove_prefix(2);
    std::uint32_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
    return number;
}

bool isLiveRoute(std::string_view flags) {
    const auto value = hexadecimal(flags);
    return value && (*value & ROUTE_UP) != 0 && (*value & ROUTE_REJECT) == 0;
}

// Also keeps a garbled table from leading the path out of the interfaces' folder. The loopback leads
// nowhere; the kernel keeps an unreachable IPv6 default route on it.
bool isOutwardInterface(std::string_view name) {
    return !name.empty() && name.size() <= LONGEST_INTERFACE_NAME && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name != "lo";
}

std::string withEndingSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

}  // namespace

NetworkRoutes::NetworkRoutes(std::string root)
    : _ipv4Table(withEndingSlash(root) + "proc/net/route"),
      _ipv6Table(withEndingSlash(root) + "proc/net/ipv6_route"),
      _interfaces(withEndingSlash(std::move(root)) + "sys/class/net/") {}

bool NetworkRoutes::HasWayOut() {
    return hasIpv4WayOut() || hasIpv6WayOut();
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT, in hexadecimal, after a heading.
bool NetworkRoutes::hasIpv4WayOut() {
    FileLines lines(_ipv4Table.c_str());
    while (const auto line = lines.Next()) {
        std::string_view fields = *line;
        const std::string_view interface = takeField(fields);
        const std::string_view destination = takeField(fields);
        skipFields(fields, 1);
        const std::string_view flags = takeField(fields);
        skipFields(fields, 3);
        const std::string_view mask = takeField(fields);
        if (destination == ANY_IPV4_ADDRESS && mask == ANY_IPV4_ADDRESS && isLiveRoute(flags) &&
            isInterfaceUp(interface))
            return true;
    }
    return false;
}

// Destination, its prefix length, source, its prefix length, next hop, metric, reference count, use count,
// flags and interface, in hexadecimal, with no heading.
bool NetworkRoutes::hasIpv6WayOut() {
    FileLines lines(_ipv6Table.c_str());
    while (const auto line = lines.Next()) {
        std::string_view fields = *line;
        const std::string_view destination = takeField(fields);
        const auto prefixLength = hexadecimal(takeField(fields));
        skipFields(fields, 6);
        const std::string_view flags = takeField(fields);
        const std::string_view interface = takeField(fields);
        if (destination == ANY_IPV6_ADDRESS && prefixLength == 0U && isLiveRoute(flags) &&
            isInterfaceUp(interface))
            return true;
    }
    return false;
}

// Up means switched on (IFF_UP in `flags`) with an operational state of "up" or "unknown": the two in which
// the kernel itself calls an interface running. Virtual ones such as tun, veth or ppp often stay "unknown"
// for good, and still carry traffic. Every other state ("down", "lowerlayerdown", "notpresent", "dormant",
// "testing") passes nothing, as when a cable is out or a radio has lost its network, although the route
// stays. An interface whose files cannot be read counts as down.
bool NetworkRoutes::isInterfaceUp(std::string_view name) {
    if (!isOutwardInterface(name)) return false;
    FileLines flagsFile(interfaceFile(name, "flags"));
    const auto flagsLine = flagsFile.Next();
    const auto flags = flagsLine ? hexadecimal(*flagsLine) : std::nullopt;
    if (!flags || (*flags & INTERFACE_UP) == 0 || (*flags & INTERFACE_LOOPBACK) != 0) return false;
    FileLines stateFile(interfaceFile(name, "operstate"));
    const auto state = stateFile.Next();
    return state == "up" || state == "unknown";
}

const char* NetworkRoutes::interfaceFile(std::string_view name, std::string_view file) {
    _path.assign(_interfaces).append(name).append("/").append(file);
    return _path.c_str();
}
