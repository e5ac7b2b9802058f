/*
 * Holds pointers to changed records and saves them from the front, one per fixed step or a whole
 * round in Flush. An entry leaves the queue before its save and returns, marked as failed, if the
 * save fails.
 */
#include "BaseGame/Database/SaveDataManager.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace YmoGames::Mivora::inline BaseGame {

void SaveDataManager::PushModel(const GameDbModel& record)
{
    // Compared by address: ten changes before a record's turn make one entry.
    if (std::ranges::find(_queueSaveFileAction, &record, &Entry::record) == _queueSaveFileAction.end())
        _queueSaveFileAction.push_back({&record});
}

bool SaveDataManager::HasPendingWrites() const
{
    // False for an empty queue, and for one where every record has already failed.
    return !std::ranges::all_of(_queueSaveFileAction, &Entry::hasFailed);
}

void SaveDataManager::Flush()
{
    // The count is fixed first, because failed records return to the queue and would keep a loop
    // until empty running.
    for (size_t count = _queueSaveFileAction.size(); count > 0; --count)
        WriteNext();
}

void SaveDataManager::WriteNext()
{
    if (_queueSaveFileAction.empty())
        return;

    const Entry entry = _queueSaveFileAction.front();
    _queueSaveFileAction.pop_front();
    const Platform::Status written = entry.record->Save();
    if (written)
        return;

    // Only the first failure is logged; retries stay silent until a save succeeds.
    if (!entry.hasFailed)
        Log::Error("progress is not being saved: {}", written.Message());
    _queueSaveFileAction.push_back({entry.record, true});
}

}
