/*
 * Describes the sounds that the game can play: ids, the items that give each id a clip, length and
 * volume, and the list that is read from JSON through the Fields tables and searched by id.
 */
#pragma once

#include "BaseGame/Database/Fields.h"

namespace YmoGames::Mivora::inline Device {

// Numbers count on from the last one given, so WheelSpin is 9 and SoundStart 1001. A file may give
// an id by number, so inserting a name in the middle changes what later numbers mean.
NAMED_ENUM(AudioId, UIMusic, ButtonClick, Error, PopupOpen, PopupClose, GoldDrop, HeartDrop, BoosterDrop, UnlockItem,
           WheelSpin, GPMusic = 1000, SoundStart, SoundPause, SoundWin, SoundFirework, SoundLose, SoundEndTime,
           GetChair, SetChair, HumanMove, HumanSit, UseBoosterTime, UseBoosterJump, UseBoosterArea, CardRegister,
           BoosterTimeRunning, TicketCollect, WheelTick);

struct AudioItem {
    AudioId id{};
    std::string clip;
    // The seconds for which a sound that is played once keeps its source.
    float time = 0;
    float volume = 1;

    static constexpr auto Fields()
    {
        return std::tuple(Field{"id", &AudioItem::id}, Field{"clip", &AudioItem::clip}, Field{"time", &AudioItem::time},
                          Field{"volume", &AudioItem::volume});
    }
};

// The game's sounds: config/audio.json.
struct AudioCfModel {
    std::vector<AudioItem> listAudio;

    // Takes the first item with the id, so a later duplicate is never reached. The pointer leads
    // into listAudio and holds only while that list is unchanged.
    const AudioItem* GetAudioClip(AudioId id) const
    {
        const auto found = std::ranges::find(listAudio, id, &AudioItem::id);
        return found == listAudio.end() ? nullptr : &*found;
    }

    static constexpr auto Fields() { return std::tuple(Field{"listAudio", &AudioCfModel::listAudio}); }
};

}
