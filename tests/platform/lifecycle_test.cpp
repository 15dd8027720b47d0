/*
 * Pins down the order in which the engine calls components, and what switching, destroying,
 * pausing and scene loading do to callbacks, routines and timed calls. Probes write what they
 * receive into one shared diary, and a test compares that text with the expected sequence. Single
 * callbacks can be given a deed, so that changes happen in the middle of a phase. The last test
 * stands apart: it builds its own engines to check that a seed decides the outcome of a
 * simulation.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Writes its callbacks into a diary, and can be given something to do in each.
class Probe : public Component {
public:
    explicit Probe(std::string& diary) : diary(diary) {}

    // Keyed by the callback names that Note receives, such as "frame"; a misspelt key simply never
    // runs.
    std::map<std::string, std::function<void()>> deeds;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }

    void Note(const std::string& callback) {
        diary += fmt::format("{}{}.{}", diary.empty() ? "" : " ", GetObject().name, callback);
        // Taken out of the map before it runs, so a deed happens once and may safely set another
        // for the same callback.
        if (const auto deed = deeds.extract(callback)) deed.mapped()();
    }

    std::string& diary;
};

Routine CountSeconds(int& count) {
    // Counts before the first wait, so the count is 1 as soon as the routine starts and grows
    // after each wait.
    for (;; co_await Seconds(1)) ++count;
}

Routine CountFrames(int& count) {
    for (;; co_await NextFrame()) ++count;
}

struct Diary {
    std::string diary;  // outlives the engine, whose last callbacks write to it
};

// Diary is the first base, so it is constructed before the engine and destroyed after it.
class LifecycleTest : protected Diary, public EngineTest {
protected:
    LifecycleTest()
        : EngineTest({{"First", [](Scene& first) { first.Add("in first"); }},
                      {"Second", [](Scene&) {}, {[](Assets&) {}, [](Assets&) {}}}}) {}

    Probe& AddProbe(Object& object) { return object.Add<Probe>(diary); }
    Probe& AddProbe(std::string name) { return AddProbe(scene.Add(std::move(name))); }
    std::string TakeDiary() { return std::exchange(diary, {}); }
    /// What happens in one frame with one physics step.
    std::string NextDiary() {
        diary.clear();
        // A frame exactly as long as a step makes one step fall into it.
        RunFrames(1, Clock::step);
        return TakeDiary();
    }
};

TEST_F(LifecycleTest, CallbacksRunPhaseByPhaseInHierarchyOrder) {
    Build([&] {
        Object& a = AddProbe("a").GetObject();
        AddProbe("b");
        AddProbe(a.AddChild("child"));
        AddProbe("disabled").SetEnabled(false);
        AddProbe("off").GetObject().SetActive(false);
    });
    // Creation finishes for the whole tree before anything is enabled. The disabled probe is
    // created but not enabled, and the one on the inactive object gets neither call.
    EXPECT_EQ(TakeDiary(), "a.create child.create b.create disabled.create a.enable child.enable b.enable");
    EXPECT_EQ(NextDiary(),
              "a.start child.start b.start a.step child.step b.step a.frame child.frame b.frame "
              "a.after child.after b.after");
    // The four are a, child, b and disabled; the one on the inactive object is not found.
    EXPECT_EQ(scene.FindAll<Probe>().size(), 4);
}

TEST_F(LifecycleTest, SwitchingAndDestroyingInACallbackTakeEffectAtOnce) {
    Probe &a = AddProbe("a"), &b = AddProbe("b"), &c = AddProbe("c");
    Object& late = scene.Add("late").SetActive(false);
    AddProbe(late);
    const Ref<Object> doomed = c.GetObject();
    RunFrames();

    // Runs in a's frame callback, before b and c have had theirs, so neither of them writes
    // "frame" any more.
    a.deeds["frame"] = [&] {
        b.GetObject().SetActive(false);
        doomed->Destroy();
        late.SetActive(true);
    };
    // A destroyed object can still be read until the frame ends; the reference is empty only after
    // that.
    a.deeds["after"] = [&] { EXPECT_EQ(doomed->name, "c"); };
    // The late object is created and enabled within the call, but its start waits until a's
    // after-frame callback is done, and it gets no frame callback this time.
    EXPECT_EQ(NextDiary(),
              "a.step b.step c.step a.frame b.disable c.disable late.create late.enable a.after late.start late.after");
    EXPECT_FALSE(doomed);

    // The reference is empty by now, so using it raises a fault, which is logged with the
    // component and object. The other callbacks must go on regardless.
    a.deeds["step"] = [&] { doomed->SetActive(true); };
    b.GetObject().SetActive(true);
    EXPECT_THAT(NextDiary(), testing::StartsWith("a.step b.step late.step a.frame"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Probe on \"a\": missing reference")));
}

TEST_F(LifecycleTest, RoutinesEndWithTheirObjectAndTimedCallsOnlyWithDestruction) {
    struct Case {
        std::function<void(Probe&)> interrupt;
        int ticks;
        bool called;
    };
    // In 2.5 seconds an undisturbed routine counts at 0, 1 and 2, making 3. Disabling the
    // component leaves it running; switching the object off ends it at 1 even though the object
    // comes back at once. The timed call, due at 2, is lost only when the object is destroyed.
    for (const Case& test : {Case{[](Probe& p) { p.SetEnabled(false); }, 3, true},
                             Case{[](Probe& p) { p.GetObject().SetActive(false).SetActive(true); }, 1, true},
                             Case{[](Probe& p) { p.GetObject().Destroy(); }, 1, false}}) {
        const Ref<Probe> probe = AddProbe("a");
        int ticks = 0;
        bool called = false;
        probe->StartRoutine(CountSeconds(ticks));
        probe->After(2, [&] { called = true; });
        test.interrupt(*probe);
        RunFor(2.5f);
        EXPECT_EQ(ticks, test.ticks);
        EXPECT_EQ(called, test.called);
        if (probe) probe->Destroy();
    }
}

TEST_F(LifecycleTest, ARoutineThatEndsItsOwnObjectRunsOnlyToItsNextWait) {
    const auto leave = [](Object& object, bool destroy, int& reached) -> Routine {
        co_await NextFrame();
        destroy ? object.Destroy() : void(object.SetActive(false));
        // Still reached, since ending the object does not cut the routine off in the middle; it is
        // only never resumed after the next wait.
        reached = 1;
        co_await NextFrame();
        reached = 2;
    };
    for (const bool destroy : {false, true}) {
        int reached = 0;
        Probe& probe = AddProbe("a");
        probe.StartRoutine(leave(probe.GetObject(), destroy, reached));
        RunFrames(3);
        EXPECT_EQ(reached, 1);
    }
}

TEST_F(LifecycleTest, APauseHoldsStepsAndWaitsInSecondsButNotFrames) {
    Probe& probe = AddProbe("a");
    int seconds = 0, frames = 0;
    probe.StartRoutine(CountSeconds(seconds));
    probe.StartRoutine(CountFrames(frames));
    engine.Time().SetScale(0);
    RunFrames(100);
    EXPECT_EQ(NextDiary(), "a.frame a.after");
    EXPECT_EQ(seconds, 1);
    // One count at the start, 100 paused frames and the one from NextDiary.
    EXPECT_EQ(frames, 102);

    engine.Time().SetScale(1);
    RunFrames(1, 10);  // a long frame counts as a third of a second
    // The third of a second equals 20 frames, so 39 more make 59 sixtieths, just short of the
    // second; the next frame completes it.
    RunFrames(39);
    EXPECT_EQ(seconds, 1);
    RunFrames();
    EXPECT_EQ(seconds, 2);
}

TEST_F(LifecycleTest, ScenesLoadByNameIndexOrInTheBackgroundAndKeepWhatIsKept) {
    const Ref<Object> kept = scene.Add("kept"), left = scene.Add("left");
    kept->KeepAcrossScenes();
    scene.Load(0);
    // Load only asks for the change, so the old scene's objects live until the next frame.
    EXPECT_TRUE(left);
    RunFrames();
    EXPECT_TRUE(kept && !left);

    scene.Load("Nowhere");
    RunFrames();
    EXPECT_EQ(TimesLogged("Nowhere", LogLevel::Error), 1);

    const auto load = scene.LoadInBackground("Second");
    // Holds the finished load back: it waits at the ready mark with the old scene still current
    // until this is set to true.
    load->allowActivation = false;
    RunFrames();
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(SceneLoad::ready)));
    RunFrames(10);
    EXPECT_EQ(load->progress, SceneLoad::ready);
    EXPECT_EQ(scene.Name(), "First");
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(scene.Name(), "Second");
}

TEST(Seed, TheSameOneTumblesAHeapOfBoxesTheSameWay) {
    const auto tumble = [](std::uint64_t seed) {
        Engine engine(MakeBackends({}), {}, seed);
        engine.GetScene().Add("ground", Vec3(0, -0.5f, 0)).Add<Collider>(Shape::Box({50, 1, 50}));
        for (float height = 1; height < 20; ++height) {
            // The seed enters here, as a small random offset for each box; without it the stack
            // would be the same for any seed.
            Object& box = engine.GetScene().Add("box", engine.Chance().InsideUnitBall() * 0.5f + Axis::up * height);
            box.Add<Collider>(Shape::Box(Vec3(0.8f)));
            box.Add<RigidBody>();
        }
        for (int frame = 0; frame < 200; ++frame) engine.RunFrame(1 / 60.0f);
        std::vector<Vec3> places;
        for (const Object* object : engine.GetScene().Roots()) places.push_back(object->Position());
        return places;
    };
    // Compares positions exactly, without tolerance. The unequal pair below shows that the seed
    // matters at all, without which this check would prove little.
    EXPECT_EQ(tumble(5), tumble(5));
    EXPECT_NE(tumble(5), tumble(6));
}

}  // namespace
