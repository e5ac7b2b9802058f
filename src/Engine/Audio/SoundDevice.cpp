/*
 * Plays sounds through SDL_mixer, with short effects on a fixed set of channels and music on its
 * own stream. Play numbers every request and records which channel or music piece has that number,
 * and Stop uses the record to find it again. Effects stay loaded after their first use, while
 * music is opened anew each time.
 */
#include "Engine/Audio/SoundDevice.h"

#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Audio/Synthesizer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MutedErrorStream.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace YmoGames::inline Engine {

namespace {

constexpr int ChannelCount = 32;
constexpr int BufferFrames = 1024;

// Cutting a wave off at once would click.
constexpr int StopFadeMilliseconds = 30;

class MixerOutput final : public AudioOutput {
public:
    explicit MixerOutput(std::filesystem::path folder)
        : _folder(std::move(folder))
    {
        Mix_AllocateChannels(ChannelCount);
    }

    ~MixerOutput() override
    {
        // Sounds have to be freed while the mixer is still open. Left to the members' own
        // destructors, this would happen after Mix_CloseAudio.
        _music.reset();
        _chunks.clear();
        Mix_CloseAudio();
    }

    Voice Play(const Request& request) override
    {
        // Counting starts at 1, so the 0 in the channel table means that no sound has used that
        // channel yet.
        const Voice voice = ++_lastVoice;
        const int volume = static_cast<int>(std::clamp(request.volume, 0.f, 1.f) * MIX_MAX_VOLUME);
        const bool wasFound = request.isMusic ? PlayMusic(request, volume, voice) : PlayEffect(request, volume, voice);
        if (!wasFound)
            Log::Warning("cannot play the sound {}: {}", request.clip, Mix_GetError());
        return voice;
    }

    void Stop(Voice voice) override
    {
        // A channel keeps its number after its sound ends and gets a new one when it is reused, so
        // stopping an old voice cannot cut off the sound that took its place.
        if (voice == _musicVoice)
            _music.reset();
        else if (const auto channel = std::ranges::find(_voiceOfChannel, voice); channel != _voiceOfChannel.end())
            Mix_FadeOutChannel(static_cast<int>(channel - _voiceOfChannel.begin()), StopFadeMilliseconds);
    }

    void SetPaused(bool paused) override
    {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::string PathOf(const Request& request) const { return _folder / (request.clip + ".wav"); }

    bool PlayMusic(const Request& request, int volume, Voice voice)
    {
        _music.reset(Mix_LoadMUS(PathOf(request).c_str()));
        _musicVoice = voice;
        Mix_VolumeMusic(volume);
        // Here 1 means play once, whereas Mix_PlayChannel below counts extra repeats and takes 0
        // for once. In both, -1 repeats without end.
        return _music && Mix_PlayMusic(_music.get(), request.loops ? -1 : 1) == 0;
    }

    bool PlayEffect(const Request& request, int volume, Voice voice)
    {
        Chunk& chunk = _chunks.try_emplace(request.clip, nullptr, Mix_FreeChunk).first->second;
        // A failed load leaves an empty entry, so the next request for the clip tries the file
        // again.
        if (!chunk)
            chunk.reset(Mix_LoadWAV(PathOf(request).c_str()));
        if (!chunk)
            return false;

        // With every channel busy, one sound fewer goes unnoticed.
        if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
            Mix_Volume(channel, volume);
            Mix_PlayChannel(channel, chunk.get(), request.loops ? -1 : 0);
            _voiceOfChannel[channel] = voice;
        }
        return true;
    }

    std::filesystem::path _folder;
    std::map<std::string, Chunk> _chunks;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
    // The index is the mixer's channel number, so the size has to match the number of channels
    // allocated.
    std::array<Voice, ChannelCount> _voiceOfChannel{};
    Voice _musicVoice = 0;
    Voice _lastVoice = 0;
};

}

std::unique_ptr<AudioOutput> OpenSoundDevice(std::filesystem::path soundFolder)
{
    if (const MutedErrorStream muted; Mix_OpenAudio(Synthesizer::SampleRate, AUDIO_S16SYS, 2, BufferFrames) == 0)
        return std::make_unique<MixerOutput>(std::move(soundFolder));

    Log::Debug("playing without sound: {}", Mix_GetError());
    return std::make_unique<SilentAudioOutput>();
}

}
