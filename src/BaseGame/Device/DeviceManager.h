#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Database/RecordManager.h"
#include "BaseGame/Device/AudioCfModel.h"
#include "BaseGame/Device/DeviceDbModel.h"
#include "Engine/Audio/AudioSource.h"
#include "Platform/Device/Device.h"

namespace YmoGames::Mivora::inline Device {

// Plays the music, the sounds and the haptic pulses, as far as the player's settings allow.
class DeviceManager final : public RecordManager<DeviceManager, DeviceDbModel> {
public:
    static constexpr int NoTrack = -1;

    explicit DeviceManager(Object& object);

    AudioCfModel configModel;

    void ReloadData();
    void ResetData();

    void SetMusic(bool value);
    void SetSound(bool value);
    void SetVibration(bool value);

    // From the beginning, also when it is playing already.
    void PlayUIMusic() { PlayMusic(true); }
    void PlayGPMusic() { PlayMusic(false); }

    // Returns the track of a looping sound, and NoTrack for one that plays once or is refused.
    int PlaySound(AudioId audioId, bool loop = false);
    void StopSound(int trackId);

    void TriggerLightVibrate() const { Vibrate(Platform::Pulse::Light); }
    void TriggerMediumVibrate() const { Vibrate(Platform::Pulse::Medium); }
    void TriggerHeavyVibrate() const { Vibrate(Platform::Pulse::Heavy); }

    REGISTRY(SetMusic)
    REGISTRY(SetSound)
    REGISTRY(SetVibration)

private:
    void PlayMusic(bool inUIMusic);
    const AudioItem* Find(AudioId audioId) const;
    Routine IEPlaySound(AudioItem item, int trackId);
    void Vibrate(Platform::Pulse pulse) const;

    AudioSource& _musicSource = GetObject().Add<AudioSource>();
    bool _inUIMusic = true;
    std::vector<AudioSource*> _soundSourcePool;
    // By track: whether the loop is to go on.
    std::map<int, bool> _soundPlaying;
    std::map<AudioId, double> _soundPlayedTime;
};

}
