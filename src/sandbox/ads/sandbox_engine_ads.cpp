/*
 * Keeps one skippable ad in stock from `Initialize` on, and after each `Show` asks for the next
 * before reporting the result.
 */
#include "sandbox/ads/sandbox_engine_ads.h"

#include <utility>

void SandboxEngineAds::Initialize(std::string_view /*gameId*/, bool /*testMode*/) {
    _stock.Fill();
}

void SandboxEngineAds::Show(std::string_view placement, std::function<void(AdResult)> ended) {
    LastPlacement = placement;
    _stock.Play(true, [this, ended = std::move(ended)](AdResult result) {
        _stock.Fill();
        ended(result);
    });
}
