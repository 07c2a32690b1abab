/*
 * Checks the order in which the engine calls components, routines, tweens and scene changes.
 * Witness components write each call they receive into one shared trace, and a test compares the
 * words gathered since it last took them. Frame moves the engine on, so what appears before and
 * after it tells immediate effects from those that wait. Taking the trace also empties it, which
 * is how set-up noise is thrown away.
 */
#include "engine/motion/tweener.h"
#include "engine/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace {

class Witness : public Component {
public:
    explicit Witness(Trace& trace) : _trace(trace) {}

protected:
    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }
    void OnStart() override { note("start"); }
    void OnUpdate(float) override { note("step"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
    void OnPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void OnQuit() override { note("quit"); }

private:
    // Gives words such as "a.create", so one trace can hold several objects and still show whose
    // turn it was.
    void note(const std::string& moment) { _trace.Note(Object().Name + "." + moment); }

    Trace& _trace;
};

class LifeCycle : public EngineTest {
protected:
    // Witnesses speak as they go, so they must go before the trace does.
    void TearDown() override { Engine.Tree().DestroyAll(); }

    // Adds a named child that reports to the trace and returns the child, not the witness, so
    // calls on the object can follow.
    GameObject& Watched(GameObject& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<Witness>(Seen).Object();
    }

    void RegisterScene(const std::string& name) {
        // The name is captured by value because the builder runs when the scene is loaded, after
        // the parameter has gone.
        Engine.Scenes().Register(name, [this, name](Scene& scene) { Watched(scene.Canvas, name); });
    }

    Trace Seen;
};

// Resumes on the frame after it is started and notes one word, which marks where routines fall
// within a frame.
Routine NoteNextFrame(Trace* trace) {
    co_await NextFrame();
    trace->Note("routine");
}

TEST_F(LifeCycle, StartsOnceAndIsDestroyedAtTheEndOfTheFrame) {
    const Handle<GameObject> a = &Watched(Canvas(), "a");
    Frame(2);
    EXPECT_EQ(Seen.Take(), "a.create a.enable a.start a.step a.step");

    a->SetActive(false);
    Frame();
    a->SetActive(true);
    a->Destroy();
    a->Destroy();
    EXPECT_TRUE(a);
    Frame(2);
    // Enabling again brings no second start. The destroyed object still takes its step in that
    // frame, and the repeated Destroy adds no second a.destroy.
    EXPECT_EQ(Seen.Take(), "a.disable a.enable a.step a.disable a.destroy");
    EXPECT_FALSE(a);
}

TEST_F(LifeCycle, AFrameGoesByCreationThenRoutinesThenTweensThenLateArrivals) {
    GameObject& late = Watched(Canvas().AddChild().Hidden(), "late");
    GameObject& a = Watched(Canvas(), "a");
    Watched(World(), "b");
    // Changes the drawing order only; a must still step before b because it was created first.
    a.BringToFront();
    a.Get<Witness>()->StartRoutine(NoteNextFrame(&Seen));
    Tweener::Delay(a, 0, [&] { late.Parent()->SetActive(true); });
    Seen.Take();

    Frame();
    // The tween wakes late after the others have stepped, and it still gets its enable, start and
    // step within the same frame. On the next frame it leads, being the oldest.
    EXPECT_EQ(Seen.Take(), "a.start b.start a.step b.step routine late.enable late.start late.step");
    Frame();
    EXPECT_EQ(Seen.Take(), "late.step a.step b.step");
}

TEST_F(LifeCycle, APauseStopsFramesAndTheClockAndAQuitIsFinal) {
    Watched(Canvas(), "a");
    Frame();
    Seen.Take();
    const double time = Engine.Time();

    Send({HostEvent::Kind::Pause});
    Send({HostEvent::Kind::Pause});
    EXPECT_EQ(Engine.Time(), time);
    Engine.RequestQuit();
    Send({HostEvent::Kind::Resume});
    Send({HostEvent::Kind::Quit});
    // The second Pause adds no word, and RequestQuit together with the Quit event gives one
    // a.quit, with no step after it.
    EXPECT_EQ(Seen.Take(), "a.pause a.resume a.step a.quit");
}

TEST_F(LifeCycle, AViewBeingEnabledFindsItsChildrenActive) {
    GameObject& view = Canvas().AddChild().Hidden();
    auto& child = view.AddChild().Add<Probe>();
    // The view is hidden while the callback is set, so its OnEnable cannot come too early. A
    // routine starts only on an active component, so the child must be active by the time the view
    // hears of it.
    view.Add<Probe>().Enabled = [&] { child.StartRoutine(NoteNextFrame(&Seen)); };
    view.SetActive(true);
    Frame();
    EXPECT_EQ(Seen.Take(), "routine");
}

TEST_F(LifeCycle, NoSiblingIsSkippedWhenOneComesToTheFrontOnBeingEnabled) {
    GameObject& parent = Canvas().AddChild().Hidden();
    GameObject& first = parent.AddChild();
    // Moves first to the end of the list while its parent is enabling the children. A plain walk
    // by index would then meet first twice and miss second.
    first.Add<Probe>().Enabled = [&] { first.BringToFront(); };
    Watched(parent, "second");
    parent.SetActive(true);
    EXPECT_EQ(Seen.Take(), "second.create second.enable");
}

TEST_F(LifeCycle, AnObjectMayTakeOthersWithIt) {
    GameObject& parent = Canvas().AddChild();
    GameObject& child = Watched(parent, "child");
    GameObject& other = Watched(Canvas(), "other");
    // The child is already going with its parent and other is not, so this covers both a repeated
    // Destroy and a new one made during destruction. Both must be finished in the same frame,
    // leaving the next one silent.
    parent.Add<Probe>().Destroyed = [&] {
        child.Destroy();
        other.Destroy();
    };
    parent.Destroy();
    Frame();
    Seen.Take();
    Frame();
    EXPECT_EQ(Seen.Take(), "");
    EXPECT_TRUE(Canvas().GetChildren().empty());
}

TEST_F(LifeCycle, ATemplateIsEnabledOnlyOnceCompleteAndAddsJustItsRoot) {
    Engine.Templates().Register("Pair", [this](GameObject& root) {
        Watched(root, "a");
        Watched(root, "b");
    });
    EXPECT_EQ(Instantiate("Pair", Canvas())->Name, "Pair");
    // Both witnesses are created before either is enabled, so a component can rely on the whole
    // template in OnEnable.
    EXPECT_EQ(Seen.Take(), "a.create b.create a.enable b.enable");

    Build("Shy", Canvas(), [this](GameObject& root) { Watched(root.Hidden(), "c"); });
    EXPECT_EQ(Seen.Take(), "c.create");

    Logged.ExpectError("Missing");
    EXPECT_EQ(Instantiate("Missing", Canvas()), nullptr);
    // The roots of Pair and Shy; the failed Instantiate leaves nothing behind.
    EXPECT_EQ(Canvas().GetChildren().size(), 2U);
}

TEST_F(LifeCycle, ABackgroundSceneWaitsThenReplacesAllButTheSurvivors) {
    RegisterScene("one");
    RegisterScene("two");
    const Handle<GameObject> survivor = &Engine.Tree().Survivors().AddChild();
    Engine.Scenes().Load("one");
    Frame();
    Seen.Take();

    Engine.Scenes().LoadInBackground("two");
    EXPECT_EQ(Engine.Scenes().Progress(), 0);
    Frame(2);
    EXPECT_EQ(Engine.Scenes().Progress(), Scenes::LOADED);
    // Scene two is built but not enabled, while scene one goes on stepping until activation is
    // allowed.
    EXPECT_EQ(Seen.Take(), "two.create one.step one.step");

    Engine.Scenes().AllowActivation();
    Frame();
    EXPECT_EQ(Seen.Take(), "one.disable one.destroy two.enable two.start two.step");
    EXPECT_EQ(Engine.Scenes().CurrentName(), "two");
    EXPECT_TRUE(survivor);
}

TEST_F(LifeCycle, ALaterLoadReplacesAWaitingOneAndAnUnknownOneIsRefused) {
    RegisterScene("one");
    RegisterScene("two");
    Engine.Scenes().LoadInBackground("one");
    Frame();
    Engine.Scenes().Load("two");
    Logged.ExpectError("three");
    Engine.Scenes().Load("three");
    Frame();
    // Scene one was built but never enabled, so it is destroyed without a disable. Refusing
    // "three" leaves the load of "two" in place.
    EXPECT_EQ(Seen.Take(), "one.create two.create two.enable two.start two.step one.destroy");
}

}  // namespace
