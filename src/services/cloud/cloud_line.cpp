/*
 * Remembers which cloud copies this device may replace, as fingerprints tied to one location, and
 * mirrors that list to a small JSON file. Load fills the members from the file, and the changing
 * methods queue it anew only when something has changed. A write goes through Send before its
 * answer is known and through Hold once the cloud is known to have the copy, which shrinks the
 * list to that one.
 */
#include "services/cloud/cloud_line.h"

#include <algorithm>
#include <cstdint>

#include "engine/engine.h"
#include "platform/files/data_folder.h"
#include "platform/formats/json.h"
#include "platform/formats/record.h"
#include "platform/system/log.h"

namespace {

// The file's layout, kept apart from the class so that a parse that throws leaves the members
// untouched.
struct StoredLine {
    std::string Location;
    std::vector<std::string> Copies;
    bool IsDisowned = false;

    RECORD_FIELDS("CloudLine", Location, Copies, IsDisowned)
};

// Two copies being sent at once are the most that a device has under way.
constexpr std::size_t MOST_COPIES = 3;

}  // namespace

// FNV-1a in two lanes of 64 bits, with the length: no two copies that a game writes meet by chance.
std::string CloudLine::Fingerprint(std::string_view bytes) {
    std::uint64_t first = 14695981039346656037ULL;
    std::uint64_t second = 0x9ae16a3b2f90404fULL;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed.
    // Fingerprints are stored and compared after a restart, so a change to this arithmetic makes
    // the copies already held unrecognisable.
    for (const char byte : bytes) {
        first = (first ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
        second = (second ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL + (second >> 29);
    }
    return fmt::format("{:016x}{:016x}-{}", first, second, bytes.size());
}

void CloudLine::Load() {
    const auto text = Engine::Get().Host().Data.Read(FILE_NAME);
    if (!text) return;
    try {
        auto line = Json::Read<StoredLine>(*text);
        _location = std::move(line.Location);
        _copies = std::move(line.Copies);
        _isDisowned = line.IsDisowned;
        // A longer list in the file is cut to its first three entries, since Send makes room only
        // when the size equals the limit exactly.
        if (_copies.size() > MOST_COPIES) _copies.resize(MOST_COPIES);
    } catch (const FormatError& error) {
        Log::Error("{}: {}", FILE_NAME, error.what());
    }
}

bool CloudLine::IsKnown(std::string_view location) const {
    return !_copies.empty() && _location == location;
}

bool CloudLine::Holds(std::string_view location, std::string_view fingerprint) const {
    return IsKnown(location) && std::ranges::find(_copies, fingerprint) != _copies.end();
}

void CloudLine::Hold(std::string_view location, std::string_view fingerprint) {
    if (_location == location && _copies.size() == 1 && _copies.front() == fingerprint) return;
    _location = location;
    _copies = {std::string(fingerprint)};
    store();
}

void CloudLine::Send(std::string_view location, std::string_view fingerprint) {
    // Copies held at another location say nothing about this one, so they go before the new one is
    // added.
    if (!IsKnown(location)) _copies.clear();
    if (Holds(location, fingerprint)) return;
    _location = location;
    // Drops the second entry, not the first: after Hold(A), sending B, C and D gives A, C, D, so
    // the confirmed copy stays while the oldest one sent gives way.
    if (_copies.size() == MOST_COPIES) _copies.erase(_copies.begin() + 1);
    _copies.emplace_back(fingerprint);
    store();
}

void CloudLine::Forget() {
    // The disowned mark stays as it is here; only the copies and their location are cleared.
    if (_copies.empty()) return;
    _location.clear();
    _copies.clear();
    store();
}

void CloudLine::Disown() {
    if (_isDisowned && _copies.empty()) return;
    _location.clear();
    _copies.clear();
    _isDisowned = true;
    store();
}

void CloudLine::store() {
    Engine::Get().Host().Data.Queue(FILE_NAME, Json::Write(StoredLine{_location, _copies, _isDisowned}));
}
