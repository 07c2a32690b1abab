/*
 * Simulates the loading and playing of ads. `AdSource` answers single requests and applies the
 * test switches, while `AdStock` goes through `Bare`, `Filling` and `Filled` on top of it and
 * returns to `Bare` when its ad is played. Callbacks capture `this`, so both objects must outlive
 * the calls under way.
 */
#include "sandbox/ads/ad_source.h"

#include <utility>

#include "sandbox/support/delayed_calls.h"
#include "sandbox/support/dialogs.h"

namespace {

constexpr float AD_LOAD_SECONDS = 1;

}  // namespace

AdSource::AdSource(const Surroundings& around) : Server(around), _around(around) {
    Server.Delay = AD_LOAD_SECONDS;
}

void AdSource::Fetch(std::function<void(bool)> answered) const {
    // `IsEmpty` is read when the answer arrives, so a switch thrown during the loading time still
    // counts.
    Server.Call([this, answered = std::move(answered)](bool reached) { answered(reached && !IsEmpty); });
}

void AdSource::Play(bool isSkippable, std::function<void(AdResult)> ended) {
    ++TimesPlayed;
    if (ForcedResult) {
        // The result is copied now, so changing `ForcedResult` before the next frame does not
        // alter this ad.
        _around.Later.NextFrame([ended = std::move(ended), result = *ForcedResult] { ended(result); });
        return;
    }
    _around.Dialogs.ShowAd(isSkippable, [ended = std::move(ended)](bool watched) {
        ended(watched ? AdResult::Finished : AdResult::Skipped);
    });
}

void AdSource::Refuse(std::function<void(AdResult)> ended) const {
    _around.Later.NextFrame([ended = std::move(ended)] { ended(AdResult::Failed); });
}

void AdStock::Fill() {
    // A second call while filling or filled does nothing, so only one chain of attempts runs at a
    // time.
    if (_state != State::Bare) return;
    _state = State::Filling;
    fetch();
}

void AdStock::Play(bool isSkippable, std::function<void(AdResult)> ended) {
    // An ad withdrawn by `IsEmpty` leaves the state at `Filled`, so it is ready again once the
    // switch is cleared.
    if (!IsReady()) return _source.Refuse(std::move(ended));
    // Set before playing, so that `ended` can already call `Fill`.
    _state = State::Bare;
    _source.Play(isSkippable, std::move(ended));
}

void AdStock::fetch() {
    _source.Fetch([this](bool filled) {
        if (filled) {
            _state = State::Filled;
        } else {
            // The state stays `Filling` between attempts.
            fetch();
        }
    });
}
