/*
 * Advances one frame in a fixed order: clock, input, due calls, fixed steps, updates, routines,
 * tweens, layout, drawing, late routines and at last the removal of what was destroyed. It also
 * passes pausing on and takes the scene apart at the end.
 */
#include "Engine/Runtime.h"

#include "Engine/Templates/BuiltInTags.h"

#include <algorithm>

namespace YmoGames::inline Engine {

namespace {

// After a hitch the game slows down for a moment instead of leaping ahead.
constexpr float LongestFrame = 0.1f;

}

Runtime::Runtime(Assets& assetSource, AudioOutput& audioOutput, uint64_t seed)
    : assets(assetSource)
    , audio(audioOutput)
    , random(seed)
    , cosmeticRandom(~seed)
    , factory(assets.Templates())
{
    AddBuiltInTags(factory);
}

Runtime::~Runtime()
{
    // The members are still alive here, so components can use them in OnDestroy.
    DestroyScene();
}

void Runtime::RunFrame(float deltaTime, const std::function<void()>& draw)
{
    // A hitch of 0.5 s counts as 0.1 s.
    clock.deltaTime = std::min(deltaTime, LongestFrame);
    clock.now += clock.deltaTime;
    ++clock.frame;

    input.BeginFrame();
    canvas.Route(input);
    calls.RunDue();
    RunFixedSteps();
    scene.Update(clock.deltaTime);
    routines.ResumeDue(ResumePoint::AfterUpdates);
    tweens.Advance(clock.deltaTime);
    canvas.LayOut();
    if (draw)
        draw();
    routines.ResumeDue(ResumePoint::EndOfFrame);
    CollectDestroyed();
}

void Runtime::SetPaused(bool paused)
{
    if (std::exchange(_isPaused, paused) == paused)
        return;

    if (paused) {
        // The finger's release will never reach us.
        canvas.CancelPress();
        input.Interrupt();
    }
    audio.SetPaused(paused);
    scene.NotifyPause(paused);
}

void Runtime::DestroyScene()
{
    while (!scene.Root().Children().empty()) {
        scene.Root().Children().back()->Destroy();
        CollectDestroyed();
    }
}

void Runtime::RunFixedSteps()
{
    // The remainder carries over: a backlog of 2.5 steps runs two and keeps half. The tolerance
    // lets a step run when rounding leaves the backlog a hair short.
    clock.fixedBacklog += clock.deltaTime;
    for (; clock.fixedBacklog >= FrameClock::FixedStep - FrameClock::Tolerance;
         clock.fixedBacklog -= FrameClock::FixedStep)
        scene.FixedUpdate();
}

void Runtime::CollectDestroyed()
{
    // Freeing comes last, so notices and dropped routines can still reach the objects.
    scene.NotifyDestroyed();
    routines.DropFinished();
    tweens.DropFinished();
    scene.FreeDestroyed();
}

}
