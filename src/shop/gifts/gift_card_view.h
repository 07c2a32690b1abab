#pragma once

#include "core/game.h"

class Button;
class Image;
class ValueText;
namespace Localization {
class TextLocalization;
}

// The card of a gift that comes back: it is there for the taking, or for watching an ad, or it counts down.
class GiftCardView : public ViewBase<Game> {
public:
    Button* Body = nullptr;
    Image* Icon = nullptr;
    Localization::TextLocalization* Caption = nullptr;
    Button* SubmitFree = nullptr;
    Button* SubmitAds = nullptr;
    GameObject* SubmitInactiveGO = nullptr;
    ValueText* Countdown = nullptr;  // on the inactive button

    // On the inactive button too, of a card that shows it in place of its ad button while no ad is ready.
    GameObject* NoAdGO = nullptr;

protected:
    enum class State { Free, Ad, Waiting };

    virtual State state() const = 0;
    virtual double secondsLeft() const = 0;

    // What a press asks for just now.
    virtual Event<> request() const = 0;

    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    bool isOnOffer() const;
    void onPressed();

    bool _isBouncing = false;
};
