/*
 * Answers questions about the machine from the options and the data folder. Identifiers are loaded
 * or made on first request and then held in memory, while the network switch is consulted at each
 * call. Links pass a check of scheme and characters before the host's `ShowLink` gets them.
 */
#include "platform/system/device.h"

#include <algorithm>
#include <random>
#include <utility>

#include "platform/files/data_folder.h"
#include "platform/system/log.h"

namespace {

constexpr std::string_view IDENTIFIER_SHAPE = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

bool isIdentifier(std::string_view text) {
    // The lengths must match too. An "x" in the shape stands for one lowercase hex digit; a dash
    // must be a dash.
    return std::ranges::equal(text, IDENTIFIER_SHAPE, [](char actual, char wanted) {
        return wanted == 'x' ? HEX_DIGITS.find(actual) != std::string_view::npos : actual == wanted;
    });
}

// Not from the game's seed: two data folders are two devices even when they replay the same game.
std::string randomIdentifier() {
    std::random_device entropy;
    std::string identifier(IDENTIFIER_SHAPE);
    for (char& character : identifier) {
        if (character == 'x') character = HEX_DIGITS[entropy() % HEX_DIGITS.size()];
    }
    return identifier;
}

bool isSafeLink(std::string_view url) {
    const bool isKnown =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // Taken as unsigned, a UTF-8 byte such as 0xC3 is 195; as a signed char it would be negative
    // and count as a control character.
    return isKnown && std::ranges::none_of(url, [](unsigned char character) { return character < ' '; });
}

}  // namespace

// `_routes` reads from `_options`, which is declared before it, because the parameter has been
// moved from by then.
Device::Device(DataFolder& data, DeviceOptions options)
    : _data(data), _options(std::move(options)), _routes(_options.RoutesRoot) {}

bool Device::IsNetworkReachable() {
    switch (_options.Network) {
        case NetworkReach::Machine: return _routes.HasWayOut();
        case NetworkReach::On: return true;
        case NetworkReach::Off: return false;
    }
    return false;
}

const std::string& Device::Identifier() {
    if (_identifier.empty()) _identifier = loadOrCreateIdentifier("device.id");
    return _identifier;
}

const std::string& Device::AdvertisingIdentifier() {
    if (_advertisingIdentifier.empty()) _advertisingIdentifier = loadOrCreateIdentifier("advertising.id");
    return _advertisingIdentifier;
}

std::string Device::loadOrCreateIdentifier(std::string_view file) {
    // Keeps 36 characters, which drops the newline written below. A missing file gives an empty
    // text, which fails the check and leads to a new identifier.
    std::string identifier = _data.Read(file).value_or("").substr(0, IDENTIFIER_SHAPE.size());
    if (isIdentifier(identifier)) return identifier;
    identifier = randomIdentifier();
    _data.Queue(file, identifier + '\n');
    return identifier;
}

bool Device::OpenLink(std::string_view url) {
    if (!isSafeLink(url)) {
        Log::Warning("refused to open a link that is not http, https or mailto");
        return false;
    }
    return _options.ShowLink && _options.ShowLink(std::string(url));
}
