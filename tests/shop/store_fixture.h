/*
 * Brings a purchase to a chosen point from which a test goes on: thanked for, paid but
 * unconfirmed, or paid and cut off by a restart. PayAndCrash builds on Pay, which watches the
 * store's ledger to know when the money is taken. The purchase must already be under way, since no
 * helper here starts one.
 */
#pragma once

#include "core/events/game_events.h"
#include "core/events/iap_events.h"
#include "core/numbers/big_printer.h"
#include "engine/scene/game_object.h"
#include "play/game_test.h"
#include "sandbox/sandbox.h"

// A game past its tutorial, and the steps of a purchase.
class StoreFixture : public GameTest {
protected:
    void SetUp() override {
        Start();
        Model().IsTutorialPassed = true;
        Model().CurrentTutorialStep = TUTORIAL_STEPS.back();
        EventBroadcaster::Get().AddListener(
            GameEvents::SHOW_CURRENCY_HINT, _listener,
            [this](const std::string& hint, const std::string& text) { Toasts.push_back(hint + text); });
    }

    void PayAndBeThanked() {
        Tap("TestPurchase/Confirm");
        Tap("ThankYouPopup/Submit");
    }

    // Ends when the store has taken the money, before the game hears of that.
    void Pay() {
        Broadcast(GameEvents::SAVE_GAME);
        ASSERT_TRUE(SeesSoon("TestPurchase"));
        Tap("TestPurchase/Confirm");
        ASSERT_TRUE(WaitUntil([this] { return UnconfirmedPurchases() == 1; }));
    }

    void PayAndCrash() {
        Pay();
        // Checked before the restart: had the game already heard of the payment, there would be
        // nothing left to recover.
        ASSERT_FALSE(Model().IsPayingUser);
        Restart();
    }

    int UnconfirmedPurchases() {
        int count = 0;
        for (const auto& purchase : Sandbox().Store.Ledger().Purchases())
            count += purchase.IsConfirmed ? 0 : 1;
        return count;
    }

    // Hint and text joined without a separator, in order of arrival.
    std::vector<std::string> Toasts;

private:
    GameObject _listener{"Listener"};
};
