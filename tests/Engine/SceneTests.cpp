/*
 * Runs frames by hand and compares what happened with an expected journal. Witness components note
 * their callbacks, and routines, tweens and posted calls write into the same journal, so one
 * comparison checks both that a thing happened and when. Several tests destroy an object from
 * within its own callback and then look for anything that still runs.
 */
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Support/EngineFixture.h"

namespace YmoGames::Tests {

namespace {

using Journal = std::vector<std::string>;
using testing::ElementsAre;

// Writes every callback that it gets into a journal.
class Witness final : public Component {
public:
    Witness(Object& object, Journal& journal)
        : Component(object)
        , _journal(journal)
    {
    }

    void Note(const std::string& what) { _journal.push_back(GetObject().name + what); }

    // The text comes by value, so the routine's frame holds its own copy while it waits.
    Routine IENoteAfter(Wait wait, std::string what)
    {
        co_await wait;
        Note(what);
    }

    Routine IEDestroySelf()
    {
        // A local that is read after Destroy: the routine's frame has to last until the next wait.
        const std::string local(100, 'x');
        co_await WaitNextFrame();
        GetObject().Destroy();
        Note(fmt::format("still here with {}", local.size()));
        co_await WaitEndOfFrame();
        Note("resumed after death");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate(float) override { Note("update"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& _journal;
};

Task<int> IEAnswerAfter(float seconds)
{
    co_await WaitSeconds(seconds);
    co_return 42;
}

Routine IEFail()
{
    // Waiting first makes the error surface in a frame and not inside StartRoutine.
    co_await WaitNextFrame();
    throw Error("broken asset");
}

class SceneTest : public EngineFixture {
public:
    // The scene has to go while the journal still exists. The base's members are destroyed after
    // this class's own, so witnesses left to them would write their farewell into a dead vector.
    ~SceneTest() override { runtime.DestroyScene(); }

protected:
    Witness& Spawn(const std::string& name = "")
    {
        return runtime.scene.Root().CreateChild(name).Add<Witness>(journal);
    }

    Journal journal;
};

}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder)
{
    Witness& witness = Spawn();
    witness.StartRoutine(witness.IENoteAfter(WaitEndOfFrame(), "end of frame"));
    witness.StartRoutine(witness.IENoteAfter(WaitSeconds(0.01f), "timed"));
    ScaleTo(witness.GetObject(), 2, 0).OnComplete([&] { witness.Note("tween"); });
    runtime.calls.Post(witness, 0, [&] { witness.Note("service"); });

    // 0.04 s holds two fixed steps of 0.02 s, outlasts the wait of 0.01 s and ends the tween of no
    // length, so all phases show in one frame. Pausing twice is noted once.
    runtime.RunFrame(0.04f, [&] { witness.Note("draw"); });
    runtime.SetPaused(true);
    runtime.SetPaused(true);

    EXPECT_THAT(journal, ElementsAre("create", "service", "start", "fixed", "fixed", "update", "timed", "tween", "draw",
                                     "end of frame", "pause"));
}

TEST_F(SceneTest, FixedStepsKeepTheirRateAndTimeDoesNotLeap)
{
    Spawn();
    RunSeconds(10);
    EXPECT_EQ(std::ranges::count(journal, "fixed"), 500);

    // A frame of an hour may move the clock on by less than about 0.2 s.
    runtime.RunFrame(3600);
    EXPECT_LT(runtime.clock.now, 10.2);
}

TEST_F(SceneTest, HiddenObjectsStartWhenTheyAreShown)
{
    Object& parent = runtime.scene.Root().CreateChild("");
    parent.SetActive(false);
    parent.CreateChild("").Add<Witness>(journal);
    RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("create"));

    parent.SetActive(true);
    // A frame of no length brings start and update but no fixed step, as no time has gathered for
    // one.
    runtime.RunFrame(0);
    EXPECT_THAT(journal, ElementsAre("create", "start", "update"));
}

TEST_F(SceneTest, HandlesReadAsAbsentAtOnceAndEachComponentSaysFarewellOnce)
{
    Object& parent = Spawn("parent ").GetObject();
    const Handle<Witness> child = parent.CreateChild("child ").Add<Witness>(journal);
    journal.clear();

    child->GetObject().Destroy();
    parent.Destroy();
    // A child made under a destroyed parent counts as dead from the start, so its handle is absent
    // at once.
    const Handle<Object> latecomer = parent.CreateChild("");
    EXPECT_FALSE(child);
    EXPECT_FALSE(latecomer);

    RunFrames(2);
    // The parent's farewell comes first although the child was destroyed first, and the child,
    // doomed twice, still says it once.
    EXPECT_THAT(journal, ElementsAre("parent destroy", "child destroy"));
    EXPECT_EQ(runtime.scene.ComponentCount(), 0u);
}

TEST_F(SceneTest, AnObjectCanBeDestroyedFromItsOwnRoutine)
{
    Witness& witness = Spawn();
    const RoutineHandle routine = witness.StartRoutine(witness.IEDestroySelf());
    RunFrames(3);

    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(journal, ElementsAre("create", "start", "update", "still here with 100", "destroy"));
}

TEST_F(SceneTest, AnObjectCanBeDestroyedFromItsOwnTween)
{
    Object& object = Spawn().GetObject();
    // The object has to stay usable until the callback returns: its new name turns up in the
    // farewell. Neither the tween started here nor the one already waiting may complete.
    ScaleTo(object, 2, 1).OnUpdate([&] {
        object.Destroy();
        object.name = "touched ";
        MoveTo(object, Vec3(1), 0).OnComplete([&] { journal.emplace_back("started after death"); });
    });
    ScaleTo(object, 3, 0).OnComplete([&] { journal.emplace_back("completed after death"); });
    RunFrames(3);

    EXPECT_THAT(journal, ElementsAre("create", "start", "update", "touched destroy"));
}

TEST_F(SceneTest, AnObjectCanBeDestroyedFromItsOwnButtonHandler)
{
    // Both listeners belong to the button. The first destroys it and still touches it afterwards;
    // the second must then be skipped, even within the same event.
    for (Event<> Button::* event : {&Button::onPress, &Button::onRelease, &Button::onClick}) {
        const Handle<Object> object = Build("<TextButton text='OK'/>");
        Button& button = *object->Get<Button>();
        (button.*event).Add(button, [&] {
            object->Destroy();
            button.SetInteractable(true);
        });
        (button.*event).Add(button, [&] { ADD_FAILURE() << "a listener outlived its owner"; });

        Tap({540, 960});
        Tap({540, 960});
        EXPECT_FALSE(object);
    }
}

TEST_F(SceneTest, RoutinesNestReturnValuesAndWaitTheirTime)
{
    bool isReady = false;
    int answer = 0;
    // The state comes in as parameters, which the routine's frame keeps; a lambda's captures would not outlive it.
    const auto script = [](int& result, const bool& ready) -> Routine {
        result = co_await IEAnswerAfter(0.5f);
        co_await WaitUntil([&] { return ready; });
        result = -1;
    };
    Spawn().StartRoutine(script(answer, isReady));

    // 0.5 s is 30 frames of 1/60 s, so the answer arrives in the thirtieth.
    RunFrames(29);
    EXPECT_EQ(answer, 0);
    RunFrames(1);
    EXPECT_EQ(answer, 42);
    RunFrames(5);
    EXPECT_EQ(answer, 42);
    isReady = true;
    RunFrames(1);
    EXPECT_EQ(answer, -1);
}

TEST_F(SceneTest, AStoppedRoutineNeverGoesOnAndAFailureIsNotSwallowed)
{
    Witness& witness = Spawn();
    witness.StartRoutine(witness.IENoteAfter(WaitNextFrame(), "stopped")).Stop();
    // The error passes from the inner routine through the outer one and out of RunFrames.
    const auto outer = []() -> Routine { co_await IEFail(); };
    witness.StartRoutine(outer());

    EXPECT_THAT([&] { RunFrames(1); }, FailsWith("broken asset"));
    EXPECT_THAT(journal, testing::Not(testing::Contains("stopped")));
}

TEST_F(SceneTest, ATweenStartsAfterItsDelayAndLandsExactlyInTheWorld)
{
    Object& parent = runtime.scene.Root().CreateChild("");
    parent.rotation.y = 90;
    parent.scale = Vec3(2);
    Object& object = parent.CreateChild("");
    int completions = 0;
    MoveTo(object, {4, 0, 6}, 0.25f).SetDelay(0.1f).OnComplete([&] { ++completions; });

    // Delay and length make 0.35 s, or 21 frames. Five frames are 0.083 s, still within the delay,
    // and twenty are 0.333 s, just short of the end.
    RunFrames(5);
    EXPECT_EQ(object.position, Vec3(0));
    RunFrames(15);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(object.WorldPosition(), IsNear(Vec3(4, 0, 6), 1e-4f));
    // Scaled by 2 this is (-6, 0, 4), and the parent's quarter turn about y takes it to (4, 0, 6).
    EXPECT_THAT(object.position, IsNear(Vec3(-3, 0, 2), 1e-4f));
}

}
