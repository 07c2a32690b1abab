#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which copy in the cloud this device holds: the one that it last wrote there or took from there, told by
// the fingerprint of its bytes. While the cloud holds it, the device may replace it without asking. It is
// kept in a file beside the save, so that a restart remembers it, and a kill leaves the old or the new.
// While a write is on its way, the copy before it and the one that it carries both count. A device that
// kept no line yet goes by the name of the device that a copy gives, until it is disowned.
class CloudLine {
public:
    static constexpr std::string_view FILE_NAME = "cloud_copy.json";

    static std::string Fingerprint(std::string_view bytes);

    // Reads the file; one that is absent or cannot be read holds nothing.
    void Load();

    // Whether this device holds any copy at that location.
    bool IsKnown(std::string_view location) const;
    bool Holds(std::string_view location, std::string_view fingerprint) const;

    // The cloud is known to hold this copy.
    void Hold(std::string_view location, std::string_view fingerprint);

    // This copy is on its way there.
    void Send(std::string_view location, std::string_view fingerprint);

    // Nothing of another account may decide for the next.
    void Forget();

    // The game here no longer follows from the copies of this device: it was begun anew or from the backup.
    // None of them is held any more, and from now on a copy that names this device is not taken for its own.
    void Disown();
    bool IsDisowned() const { return _isDisowned; }

private:
    void store();

    std::string _location;
    std::vector<std::string> _copies;
    bool _isDisowned = false;
};
