/*
 * Sends touches and back keys to the engine and compares the words that buttons and a watching
 * component leave in a shared trace. Watcher notes the input as a component's update sees it,
 * while NamedButton notes clicks, so one string shows both what arrived and in which order. Taking
 * the trace also starts a new one, so each expectation covers only what happened since the last.
 */
#include "engine/input/input.h"

#include "engine/probe.h"
#include "engine/widgets/button.h"
#include "support/engine_test.h"

namespace {

constexpr Vec2 MIDDLE{512, 288};
constexpr Vec2 ASIDE{20, 20};

class Touching : public EngineTest {
protected:
    // Notes what a component's frame step sees of the input.
    Probe& Watcher() {
        auto& probe = Canvas().AddChild().Add<Probe>();
        probe.Updated = [this] {
            // Indexed by the touch's state, so the words must stay in the order of that
            // enumeration.
            constexpr const char* PHASES[] = {"began", "moved", "held", "ended", "canceled"};
            for (const Touch& touch : Input::Get().Touches())
                Seen.Note(PHASES[static_cast<int>(touch.State)]);
            if (Input::Get().IsBackUnclaimed()) Seen.Note("back");
        };
        return probe;
    }

    Button& NamedButton(const std::string& name, Vec2 position = {}) {
        // Without a position the button lies under MIDDLE, while ASIDE falls outside it.
        auto& button = Canvas().AddChild(name).Sized(200, 200).At(position).Add<Button>();
        button.OnClick.Add(button, [this, name] { Seen.Note(name); });
        return button;
    }

    Trace Seen;
};

TEST_F(Touching, ClicksAndKeysQuickerThanAFrameAreAllSeen) {
    Watcher();
    NamedButton("click");
    for (int i = 0; i < 2; ++i) {
        // Handed to the engine with no frame between, so all four events are waiting when the
        // first frame runs.
        Engine.Handle({HostEvent::Kind::TouchDown, 0, MIDDLE});
        Engine.Handle({HostEvent::Kind::TouchUp, 0, MIDDLE});
    }
    Frame(5);
    // The click stands before "ended", so the button reacts to a lift before the watcher's update
    // sees it.
    EXPECT_EQ(Seen.Take(), "began click ended began click ended");

    Engine.Handle({HostEvent::Kind::Back});
    Back();
    Frame(2);
    EXPECT_EQ(Seen.Take(), "back back");
}

TEST_F(Touching, FiveFingersPressFiveButtonsAndASixthIsIgnored) {
    const auto pixel = [](int finger) { return MIDDLE + Vec2{80, 0} * static_cast<float>(finger); };
    // Positions on the canvas are twice the distance in pixels: fingers 80 pixels apart press
    // buttons 160 units apart. These are 200 wide and overlap by 40, but each finger lands on the
    // centre of its own, clear of its neighbours.
    for (int finger = 0; finger < 6; ++finger) {
        NamedButton(std::to_string(finger), (pixel(finger) - MIDDLE) * 2);
    }
    for (int finger = 0; finger < 6; ++finger) Down(pixel(finger), finger);
    // Clicks come with the lifts, so lifting in reverse gives 4 down to 0, and the sixth finger,
    // numbered 5 and lifted first, adds nothing.
    for (int finger = 5; finger >= 0; --finger) Up(pixel(finger), finger);
    EXPECT_EQ(Seen.Take(), "4 3 2 1 0");
}

TEST_F(Touching, OnlyAPressAndALiftOnTheSameLiveButtonIsAClick) {
    Button& button = NamedButton("click");
    // One trace covers every case in turn: a lift without a press, a press that ends elsewhere,
    // one that began elsewhere, a disabled button, and a button destroyed under the finger.
    Move(MIDDLE);
    Up(MIDDLE);
    Down(MIDDLE);
    Up(ASIDE);
    Down(ASIDE);
    Up(MIDDLE);
    button.SetInteractable(false);
    Tap(MIDDLE);
    button.SetInteractable(true);
    Down(MIDDLE);
    button.Object().Destroy();
    Frame();
    Up(MIDDLE);
    EXPECT_EQ(Seen.Take(), "");
}

TEST_F(Touching, APauseCancelsTheFingersThatAreDown) {
    Watcher();
    NamedButton("click");
    Down(MIDDLE);
    Send({HostEvent::Kind::Pause});
    Send({HostEvent::Kind::Resume});
    Up(MIDDLE);
    // The lift after the pause gives neither "ended" nor a click, as its touch is already over.
    EXPECT_EQ(Seen.Take(), "began canceled");
}

TEST_F(Touching, WhatInputOpensDoesNotSeeThatInput) {
    GameObject& popup = Watcher().Object().Hidden();
    Button& button = NamedButton("open");
    button.OnClick.Add(button, [&] { popup.SetActive(true); });
    Tap(MIDDLE);
    EXPECT_EQ(Seen.Take(), "open");

    GameObject* reopened = nullptr;
    // The lambda reads the pointer only when it runs, so the pointer must be set before the next
    // frame. From then on each update hides and shows the watcher again, and it never sees the
    // key.
    popup.Hidden().Parent()->Add<Probe>().Updated = [&] { reopened->Hidden().SetActive(true); };
    reopened = &Watcher().Object();
    Frame();
    Back();
    EXPECT_EQ(Seen.Take(), "");
}

TEST_F(Touching, ASheetKeepsTouchesAndTheBackKeyFromTheGameUntilItCloses) {
    Watcher();
    GameObject& sheet = NamedButton("sheet").Object();
    // The callback runs on the back key and closes the sheet, so the first key is used up and only
    // the second reaches the watcher.
    Input::Get().Capture(sheet, [&] { sheet.SetActive(false); });
    Tap(MIDDLE);
    Back();
    EXPECT_EQ(Seen.Take(), "sheet");
    Back();
    EXPECT_EQ(Seen.Take(), "back");
}

TEST_F(Touching, AClaimOnTheBackKeyLastsOneFrame) {
    auto& claimant = Canvas().AddChild().Add<Probe>();
    claimant.Updated = [] { Input::Get().ClaimBack(); };
    Watcher();
    Back();
    claimant.Object().SetActive(false);
    Back();
    // Only the second key is noted: the claimant was switched off by then and did not renew its
    // claim.
    EXPECT_EQ(Seen.Take(), "back");
}

}  // namespace
