#pragma once

#include "BaseGame/Common/GameServices.h"
#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::Mivora::inline BaseGame {

// Loads and saves the signed-in player's cloud records. Every failure is logged here and reported to the caller.
class CloudSaveManager final : public Singleton<CloudSaveManager> {
public:
    using Singleton::Singleton;

    // Succeeds with nothing for a record that was never uploaded.
    template<typename Cloud>
    Task<Result<std::optional<Cloud>>> LoadAsync()
    {
        std::optional<Cloud> record;
        const Status status = co_await LoadEntry(
            Cloud::Key(), [&record](const Json& json) { return (record = Cloud::FromJson(json)).has_value(); });
        co_return status ? Result(std::move(record)) : status.GetFailure();
    }

    template<typename Cloud>
    Task<Status> SaveAsync(const Cloud& record)
    {
        return SaveEntry(Cloud::Key(), record.ToJson());
    }

private:
    static Task<Status> LoadEntry(std::string key, std::function<bool(const Json&)> accept);
    static Task<Status> SaveEntry(std::string key, Json value);
};

}
