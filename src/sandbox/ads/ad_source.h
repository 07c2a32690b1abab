#pragma once

#include <functional>
#include <optional>

#include "platform/services/ad_networks.h"
#include "sandbox/support/connection.h"

// What the four ad stand-ins have in common: where their sample ads come from, how they are played, and
// the switches by which a test steers both.
class AdSource {
public:
    explicit AdSource(const Surroundings& around);

    // One attempt to get an ad.
    void Fetch(std::function<void(bool filled)> answered) const;

    void Play(bool isSkippable, std::function<void(AdResult)> ended);

    // For a request to show an ad that is not there.
    void Refuse(std::function<void(AdResult)> ended) const;

    // Its `Delay` is the loading time; while it fails, nothing loads.
    Connection Server;

    // Nothing loads, and what has loaded is withdrawn.
    bool IsEmpty = false;

    // Ends every ad this way on the next frame, without showing it.
    std::optional<AdResult> ForcedResult;

    int TimesPlayed = 0;

private:
    Surroundings _around;
};

// Holds one ad. Once asked to fill, it keeps trying until it has one.
class AdStock {
public:
    explicit AdStock(AdSource& source) : _source(source) {}

    void Fill();
    bool IsReady() const { return _state == State::Filled && !_source.IsEmpty; }

    // Uses the ad up. Without one it ends as failed.
    void Play(bool isSkippable, std::function<void(AdResult)> ended);

private:
    enum class State { Bare, Filling, Filled };

    void fetch();

    AdSource& _source;
    State _state = State::Bare;
};
