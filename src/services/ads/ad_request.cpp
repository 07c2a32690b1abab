/*
 * Answers a request by emptying the callbacks its copies share, then running the one that fits the
 * result.
 */
#include "services/ads/ad_request.h"

#include <utility>

#include "platform/services/ad_networks.h"

AdRequest::AdRequest(Callbacks callbacks) : _callbacks(std::make_shared<Callbacks>(std::move(callbacks))) {}

void AdRequest::Answer(AdResult result) const {
    // Emptied before the call, so a callback that leads back here finds nothing to run twice.
    const Callbacks taken = std::exchange(*_callbacks, {});
    const Action& action = result == AdResult::Finished  ? taken.Watched
                           : result == AdResult::Skipped ? taken.Skipped
                                                         : taken.Failed;
    if (action) action();
}
