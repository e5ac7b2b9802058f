/*
 * Turns the cloud service's replies into awaitable tasks that log a failure and return it as a
 * status.
 */
#include "BaseGame/Database/CloudSaveManager.h"

#include "Engine/Core/Log.h"

namespace YmoGames::Mivora::inline BaseGame {

// Parameters are held by value, since the coroutine still needs them after it has been suspended.
Task<Status> CloudSaveManager::LoadEntry(std::string key, std::function<bool(const Json&)> accept)
{
    const auto entry =
        co_await Ask<std::optional<Json>>([&](const auto& reply) { Services().cloudSave.Load(key, reply); });
    // An empty reply counts as success without calling `accept`; a value that `accept` refuses
    // fails just as a failed request does.
    if (entry && (!*entry || accept(**entry)))
        co_return Platform::Done();

    const Platform::Failure failure{entry ? "its value does not fit the record" : entry.Message()};
    Log::Error("cannot load {} from the cloud: {}", key, failure.message);
    co_return failure;
}

Task<Status> CloudSaveManager::SaveEntry(std::string key, Json value)
{
    Log::Debug("CloudSaveManager: {}", key);
    const Status saved =
        co_await Ask<Platform::Done>([&](const auto& reply) { Services().cloudSave.Save(key, value, reply); });
    if (saved)
        Log::Debug("CloudSaveManager: {} => Done", key);
    else
        Log::Error("cannot save {} to the cloud: {}", key, saved.Message());
    co_return saved;
}

}
