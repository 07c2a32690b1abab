#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/services/ad_networks.h"
#include "services/ads/ad_request.h"

// Keeps one placement of the tiered network supplied with an ad: it loads a new one when the last has
// closed, and a while after each failure.
class TieredPlacement : public Component {
public:
    enum class Kind { Rewarded, Interstitial };

    TieredPlacement(Kind kind, std::string placementId);

    bool IsLoaded() const { return _isLoaded; }

    // This network cannot tell a skip, so an ad that closes counts as watched.
    void Show(const AdRequest& request);

protected:
    void OnEnable() override { load(); }

private:
    void load();
    void onClosed();
    void onFailed();
    Routine loadLater();

    Kind _kind;
    std::string _placementId;
    std::unique_ptr<TieredAd> _ad;
    bool _isLoaded = false;
    AdRequest _request;
};
