/*
 * Applies the player's settings to music, sounds and vibration, and queues the settings record
 * after each change. One source is kept for music, while sounds borrow theirs from a pool for as
 * long as a routine runs. A looping sound is steered through a flag stored under its track id:
 * PlaySound sets it, StopSound clears it, and the routine watches it and tidies up.
 */
#include "BaseGame/Device/DeviceManager.h"

#include "BaseGame/Common/GameServices.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Device {

namespace {

// The same sound twice within this time would only be louder.
constexpr double RepeatGuard = 0.1;
constexpr int TrackIdCount = 1'000'000;

}

DeviceManager::DeviceManager(Object& object)
    : RecordManager(object)
    , configModel(LoadConfig<AudioCfModel>(GetRuntime().assets, "audio"))
{
}

void DeviceManager::ReloadData()
{
    // Without a readable record the defaults, with all three switches on, are taken and queued for
    // saving.
    if (!LoadRecord())
        ResetData();
}

void DeviceManager::ResetData()
{
    dataModel = {};
    Push();
}

void DeviceManager::SetMusic(bool value)
{
    dataModel.music = value;
    Push();
    InvokeCallbackSetMusic();
    // Switching on starts the track last asked for, which PlayMusic remembers even while music is
    // off.
    if (value)
        PlayMusic(_inUIMusic);
    else
        _musicSource.Stop();
}

void DeviceManager::SetSound(bool value)
{
    dataModel.sound = value;
    Push();
    InvokeCallbackSetSound();
}

void DeviceManager::SetVibration(bool value)
{
    dataModel.vibration = value;
    Push();
    InvokeCallbackSetVibration();
    // Comes after the new value is stored, so switching on is felt and switching off is not.
    TriggerMediumVibrate();
}

int DeviceManager::PlaySound(AudioId audioId, bool loop)
{
    const FrameClock& clock = GetRuntime().clock;
    const auto lastPlayed = _soundPlayedTime.find(audioId);
    // A sound started at 5.0 is refused until 5.1. A refusal does not renew the time, so steady
    // requests still get through.
    if (!dataModel.sound
        || (lastPlayed != _soundPlayedTime.end() && !clock.HasReached(lastPlayed->second + RepeatGuard)))
        return NoTrack;
    // Noted before the lookup, so the warning about an unconfigured sound is held back by the same
    // guard.
    _soundPlayedTime[audioId] = clock.now;

    const AudioItem* item = Find(audioId);
    if (!item)
        return NoTrack;

    int trackId = NoTrack;
    // Draws again until the id is not in use. The entry must exist before the routine starts,
    // since the routine reads a missing one as false and would end the loop at once. Without loop,
    // nothing is drawn and trackId stays NoTrack.
    while (loop && !_soundPlaying.emplace(trackId = GetRuntime().cosmeticRandom.Range(0, TrackIdCount), true).second)
        continue;
    StartRoutine(IEPlaySound(*item, trackId));
    return trackId;
}

void DeviceManager::StopSound(int trackId)
{
    // Only lowers the flag; the routine stops the source and erases the entry when it next looks.
    // An unknown id, NoTrack included, does nothing.
    if (const auto track = _soundPlaying.find(trackId); track != _soundPlaying.end())
        track->second = false;
}

void DeviceManager::PlayMusic(bool inUIMusic)
{
    // Remembered before the setting is checked, so that SetMusic can later start the right track.
    _inUIMusic = inUIMusic;
    if (!dataModel.music)
        return;
    if (const AudioItem* item = Find(inUIMusic ? AudioId::UIMusic : AudioId::GPMusic))
        _musicSource.Play({.clip = item->clip, .volume = item->volume, .loops = true, .isMusic = true});
}

const AudioItem* DeviceManager::Find(AudioId audioId) const
{
    const AudioItem* item = configModel.GetAudioClip(audioId);
    if (!item)
        Log::Warning("no sound is configured for {}", NameOf(audioId));
    return item;
}

// The item is taken by value, so the routine keeps its own copy across the waits.
Routine DeviceManager::IEPlaySound(AudioItem item, int trackId)
{
    // The pool holds idle sources only. A new one is made when all are busy, so their number grows
    // to the most sounds ever played at once.
    if (_soundSourcePool.empty())
        _soundSourcePool.push_back(&GetObject().CreateChild("sound").Add<AudioSource>());
    AudioSource* source = _soundSourcePool.back();
    _soundSourcePool.pop_back();

    source->Play({.clip = item.clip, .volume = item.volume, .loops = trackId != NoTrack});
    if (trackId == NoTrack) {
        co_await WaitSeconds(item.time);
    } else {
        while (_soundPlaying[trackId])
            co_await WaitEndOfFrame();
        // Frees the id for a later draw.
        _soundPlaying.erase(trackId);
    }
    source->Stop();
    _soundSourcePool.push_back(source);
}

void DeviceManager::Vibrate(Platform::Pulse pulse) const
{
    if (dataModel.vibration)
        Services().device.Vibrate(pulse);
}

}
