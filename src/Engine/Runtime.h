#pragma once

#include "Engine/Assets.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Scene/CallQueue.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Templates/ObjectFactory.h"
#include "Engine/Tween/Tweener.h"
#include "Engine/UI/Canvas.h"

namespace YmoGames::inline Engine {

// One run of the engine: a scene and everything that drives it. It needs no window, and takes its time, chance and
// input from outside, so the same seed and input give the same run.
class Runtime {
public:
    Runtime(Assets& assetSource, AudioOutput& audioOutput, uint64_t seed);
    ~Runtime();

    void RunFrame(float deltaTime, const std::function<void()>& draw = {});

    // The app goes to the background or returns. No frames should run in between.
    void SetPaused(bool paused);
    bool IsPaused() const { return _isPaused; }

    void RequestQuit() { _wantsToQuit = true; }
    bool WantsToQuit() const { return _wantsToQuit; }
    // Ends the run so that the app starts again from what it has saved.
    void RequestRestart() { _wantsToQuit = _wantsToRestart = true; }
    bool WantsToRestart() const { return _wantsToRestart; }

    // Destroys the top-level objects one at a time, newest first, so that each can still use the older ones.
    void DestroyScene();

    Assets& assets;
    AudioOutput& audio;
    FrameClock clock;
    Random random;
    // For effects, so that a new sparkle never changes what the game draws from `random`.
    Random cosmeticRandom;
    Input input;
    CallQueue calls{clock};
    Scheduler routines{clock};
    Tweener tweens;
    ObjectFactory factory;
    Scene scene{*this};
    Canvas canvas{scene};

private:
    void RunFixedSteps();
    void CollectDestroyed();

    bool _isPaused = false;
    bool _wantsToQuit = false;
    bool _wantsToRestart = false;
};

}
