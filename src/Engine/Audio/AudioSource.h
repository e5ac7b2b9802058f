#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace YmoGames::inline Engine {

// Plays one sound at a time, and falls silent with its object.
class AudioSource final : public Component {
public:
    using Component::Component;

    // From the beginning, in place of whatever it was playing.
    void Play(const AudioOutput::Request& request);
    void Stop();

private:
    void OnDestroy() override { Stop(); }

    std::optional<AudioOutput::Voice> _voice;
};

}
