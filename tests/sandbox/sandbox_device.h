/*
 * Puts the sandbox together with a data folder, a virtual clock and scripted dialogs, so that
 * services can be tested without an engine. A request may open a dialog, which waits in a queue
 * until Answer settles the oldest one. Nothing moves by itself: answers arrive only while Run or a
 * step of Later lets time pass.
 */
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/files/data_folder.h"
#include "platform/system/device.h"
#include "platform/time/device_clock.h"
#include "sandbox/sandbox.h"
#include "sandbox/support/delayed_calls.h"
#include "sandbox/support/dialogs.h"

// Dialogs that stay open until the test answers them.
class ScriptedDialogs : public Dialogs {
public:
    void ShowAd(bool, YesOrNo watched) override { Open.push_back(std::move(watched)); }
    void ShowPurchase(std::string, std::string, YesOrNo confirmed) override {
        Open.push_back(std::move(confirmed));
    }
    void ShowSignIn(std::string, YesOrNo confirmed) override { Open.push_back(std::move(confirmed)); }

    void ShowFriendPicker(std::string, std::vector<Friend> friends, Picked picked) override {
        Open.push_back(
            [=](bool yes) { picked(yes ? std::vector{friends.at(0).Id} : std::vector<std::string>{}); });
    }

    void Answer(bool yes) {
        const YesOrNo oldest = Open.at(0);
        // Removed before it is called, since the callback may open another dialog.
        Open.pop_front();
        oldest(yes);
    }

    std::deque<YesOrNo> Open;
};

// One run of the stand-ins on a data folder, with no engine. Its store lists every product but "unlisted".
struct SandboxDevice {
    explicit SandboxDevice(const std::string& dataFolder, const std::string& cloudFolder = {})
        : Data(dataFolder), Box({Later, Dialogs, Machine, Data, Clock}, listing, cloudFolder) {}

    static std::optional<StoreListing> listing(std::string_view id) {
        if (id == "unlisted") return std::nullopt;
        return StoreListing{"A fine thing", 1.5};
    }

    void Run(float seconds = 1) {
        constexpr float FRAME = 0.05f;
        for (float passed = 0; passed < seconds; passed += FRAME) {
            // Pending writes are finished before each step, so an answer that waits for the disk
            // does not depend on how fast the disk is. One second makes about 20 steps.
            Data.Writer().Finish();
            Later.Step(FRAME);
        }
    }

    DataFolder Data;
    Device Machine{Data, {}};
    VirtualTime Time{DateTime::FromCivil(2030, 1, 31)};
    DeviceClock Clock{Time};
    DelayedCalls Later;
    ScriptedDialogs Dialogs;
    // Declared last: it is built from the members above, so they must exist before it and be
    // destroyed after it.
    Sandbox Box;
};
