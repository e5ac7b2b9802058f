/*
 * Remembers the voice it started last and forgets it on stopping, so a second Stop does nothing.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Runtime.h"

namespace YmoGames::inline Engine {

void AudioSource::Play(const AudioOutput::Request& request)
{
    Stop();
    _voice = GetRuntime().audio.Play(request);
}

void AudioSource::Stop()
{
    if (const auto voice = std::exchange(_voice, std::nullopt))
        GetRuntime().audio.Stop(*voice);
}

}
