#pragma once

#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Database/GameDbModel.h"

#include <deque>

namespace YmoGames::Mivora::inline BaseGame {

// Writes changed records, one each fixed step, so that a burst of changes costs one write and no frame many. A record
// that cannot be written goes to the back and is tried again.
class SaveDataManager final : public Singleton<SaveDataManager> {
public:
    using Singleton::Singleton;

    // The record is written as it stands when its turn comes; it must live as long as the queue.
    void PushModel(const GameDbModel& record);

    // Whether any record still awaits its first try.
    bool HasPendingWrites() const;

    // Tries every queued record once.
    void Flush();

private:
    struct Entry {
        const GameDbModel* record;
        bool hasFailed = false;
    };

    void OnFixedUpdate() override { WriteNext(); }
    void OnDestroy() override { Flush(); }
    void WriteNext();

    std::deque<Entry> _queueSaveFileAction;
};

}
