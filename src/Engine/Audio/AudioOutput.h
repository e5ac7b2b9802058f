#pragma once

#include <string>

namespace YmoGames::inline Engine {

// Where sounds are played.
class AudioOutput {
public:
    // Names one playing of a sound; it is never given out twice.
    using Voice = uint64_t;

    struct Request {
        std::string clip;
        float volume = 1;
        bool loops = false;
        // Music is read from its file as it plays, and a new piece replaces the last.
        bool isMusic = false;
    };

    virtual ~AudioOutput() = default;

    // A clip that cannot be played is logged and stays silent.
    virtual Voice Play(const Request& request) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}
