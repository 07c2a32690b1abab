/*
 * Checks events, which go to listeners owned by game objects, and notices, which go to
 * controllers. Both kinds of receiver write to the shared trace, so that one string shows who
 * heard what and in which order.
 */
#include "engine/mvc/mvc.h"
#include "engine/probe.h"
#include "support/engine_test.h"

namespace {

constexpr Event<int> SCORED{"scored"};
constexpr Notice<std::string> GREETED{"greeted"};
constexpr Notice<> WAVED{"waved"};

using TinyApplication = ApplicationBase<Probe, Probe, Probe>;

class Greeter : public ControllerBase<TinyApplication> {
public:
    explicit Greeter(Trace& trace) : _trace(trace) {}

    void OnNotification(const Notification& notification) override {
        notification.On(GREETED, [this](const std::string& word) { _trace.Note(Object().Name + word); });
    }

private:
    Trace& _trace;
};

class Events : public EngineTest {
protected:
    GameObject& Listener(
        const std::string& name, const std::function<void(int)>& then = [](int) {}) {
        GameObject& owner = Canvas().AddChild();
        // The analyser loses the copy of `then` in the broadcaster; LeakSanitizer finds none.
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        Engine.Events().AddListener(SCORED, owner, [this, name, then](int points) {
            // Noted before `then` runs, so that what a nested broadcast causes comes after it in
            // the trace.
            Heard.Note(name + std::to_string(points));
            then(points);
        });
        return owner;
    }

    Trace Heard;
};

TEST_F(Events, ListenersMayComeAndGoDuringABroadcast) {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    // Captured by reference, since a and b get their objects only after this listener is made.
    a = &Listener("a", [&](int) {
        Engine.Events().RemoveListener(SCORED, *a);
        Engine.Events().RemoveListener(SCORED, *b);
        Listener("new");
    });
    b = &Listener("b");
    Listener("c");

    Broadcast(SCORED, 1);
    Broadcast(SCORED, 2);
    // b is removed before its turn in the first broadcast, and "new", added during it, hears only
    // the second.
    EXPECT_EQ(Heard.Take(), "a1 c1 c2 new2");
}

TEST_F(Events, ABroadcastMayNestAndBeCutShortByACleanup) {
    Listener("a", [](int points) {
        if (points == 1) Broadcast(SCORED, 2);
    });
    Listener("b", [this](int) { Engine.Events().Cleanup(); });
    Broadcast(SCORED, 1);
    // The nested broadcast reaches b first, whose cleanup then keeps the outer one from getting
    // there, so there is no b1.
    EXPECT_EQ(Heard.Take(), "a1 a2 b2");
}

TEST_F(Events, AListenerHearsWhileHiddenAndEndsWithItsOwner) {
    Listener("a").Hidden().Destroy();
    Broadcast(SCORED, 1);
    // The destroyed owner goes with this frame; until then its listener still hears.
    Frame();
    Broadcast(SCORED, 2);
    EXPECT_EQ(Heard.Take(), "a1");
    EXPECT_EQ(Engine.Events().ListenerCount(), 0);
}

TEST_F(Events, TheWrongPayloadIsAnErrorAndReachesNobody) {
    Listener("a");
    Logged.ExpectError("two different payloads");
    // The same name with a float payload, where the listener was added for int.
    Broadcast(Event<float>{SCORED.Name}, 1.5F);
    EXPECT_EQ(Heard.Take(), "");
}

TEST_F(Events, ANoticeGoesRoundTheLivingControllersInOrder) {
    Canvas().Add<TinyApplication>();
    for (const char* name : {"a", "b", "c"}) Canvas().AddChild(name).Add<Greeter>(Heard);
    Canvas().Find("b")->Destroy();
    Frame();
    // Greeter answers only GREETED, so this leaves nothing in the trace.
    Greeter::Notify(WAVED);
    Greeter::Notify(GREETED, "!");
    EXPECT_EQ(Heard.Take(), "a! c!");
}

}  // namespace
