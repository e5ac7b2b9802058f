#pragma once

#include "BaseGame/Database/RecordManager.h"
#include "Cheat/CheatDbModel.h"

namespace YmoGames::Mivora::inline Cheat {

// Owns the switches of the developer panel.
class CheatManager final : public RecordManager<CheatManager, CheatDbModel> {
public:
    using RecordManager::RecordManager;

    // Returns whether this is a first install, which is what having no record means.
    bool ReloadData();

    void SaveShowCheat(bool value) { Store(dataModel.showCheat, value); }
    void SaveSkipItAd(bool value) { Store(dataModel.skipItAd, value); }
    void SaveSkipRwAd(bool value) { Store(dataModel.skipRwAd, value); }
};

}
