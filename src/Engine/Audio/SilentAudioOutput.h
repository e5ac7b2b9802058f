#pragma once

#include "Engine/Audio/AudioOutput.h"

namespace YmoGames::inline Engine {

// For runs without a window, and machines without a sound device.
class SilentAudioOutput final : public AudioOutput {
public:
    Voice Play(const Request&) override { return 0; }
    void Stop(Voice) override {}
    void SetPaused(bool) override {}
};

}
