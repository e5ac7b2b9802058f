/*
 * Reads remote values and brings them into the running game. Every typed getter starts from
 * GetRemoteConfigString, which asks the service first and the built-in level defaults second.
 * After start-up a routine fetches and activates new values, waits until the game has started, and
 * then has the managers reload their configurations and repair their records.
 */
#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/ManagerOrders.h"
#include "Engine/Core/Log.h"

namespace YmoGames::Mivora::inline BaseGame {

namespace {

std::string OutcomeOf(const Status& status)
{
    return status ? "completed" : fmt::format("failed ({})", status.Message());
}

}

double FirebaseManager::GetRemoteConfigNumber(RemoteConfigKey key) const
{
    // Text that does not parse becomes NaN, which ReadRemoteNumbers passes on to the field to
    // accept or refuse.
    return ParseNumber<double>(Trim(GetRemoteConfigString(key))).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::string FirebaseManager::GetRemoteConfigString(RemoteConfigKey key) const
{
    if (std::optional<std::string> text = Services().remoteConfig.GetString(KeyText(key)))
        return *std::move(text);
    // Only reached when the service has no value at all. A key without a default gives an empty
    // text, which the callers treat as nothing set.
    return remoteConfigModel.FindLevelDefault(key).value_or(std::string());
}

bool FirebaseManager::GetRemoteConfigBoolean(RemoteConfigKey key) const
{
    const std::string text = GetRemoteConfigString(key);
    // The match is exact: "True" or " 1" counts as false, as does an empty text.
    return text == "true" || text == "1";
}

void FirebaseManager::ReadRemoteNumbers(const RemoteFields& fields) const
{
    for (const RemoteField& field : fields) {
        // Each field is judged alone, so one refused value does not hold back the rest.
        if (!field.Assign(GetRemoteConfigNumber(field.key)))
            Log::Warning("the remote value of {} is out of range and is ignored", KeyText(field.key));
    }
}

bool FirebaseManager::ReadRemoteText(RemoteConfigKey key, const std::function<bool(const Json&)>& apply) const
{
    const std::string text = GetRemoteConfigString(key);
    if (text.empty())
        return false;

    const std::optional<Json> json = Json::Parse(text);
    // A JSON null counts as accepted without calling apply, so the listeners are told although
    // nothing was applied. Text that does not parse and text that apply refuses end in the same
    // warning.
    const bool isAccepted = json && (json->IsNull() || apply(*json));
    if (!isAccepted)
        Log::Warning("the remote value of {} is malformed and is ignored", KeyText(key));
    return isAccepted;
}

Routine FirebaseManager::InitializeSetDefaultsRemoteConfig()
{
    const Status taken = co_await Ask<Platform::Done>(
        [this](const auto& reply) { Services().remoteConfig.SetDefaults(remoteConfigModel.Defaults(), reply); });
    Log::Write(LevelOf(taken), "===> FireBase_RemoteConfig_SetDefault: " + OutcomeOf(taken));
}

Routine FirebaseManager::IEFetchActivateAsyncRemoteConfig()
{
    // A failed fetch does not end the routine; activation is still tried.
    const Status fetched =
        co_await Ask<Platform::Done>([](const auto& reply) { Services().remoteConfig.Fetch(reply); });
    Log::Write(LevelOf(fetched), "====> FireBase_RemoteConfig_Fetch: " + OutcomeOf(fetched));

    const Result<bool> activated =
        co_await Ask<bool>([](const auto& reply) { Services().remoteConfig.Activate(reply); });
    Log::Write(LevelOf(activated), "===> FireBase_RemoteConfig_Activate: "
                                       + (activated ? *activated ? "True" : "False" : activated.Message()));
    // An activation that failed is never done: the values in force are then unknown, so the configurations keep
    // what they were authored with.
    if (!activated)
        co_return;

    // Looks once a frame, so that the reload cannot run before the managers have started.
    while (!GameManager::Instance()->HasStarted())
        co_await WaitEndOfFrame();
    ReloadLocalConfigFromRemote();
}

void FirebaseManager::ReloadLocalConfigFromRemote()
{
    // The configurations come first, so that the repair runs with the new values in place.
    ManagerOrders::ReloadRemoteConfigs();
    ManagerOrders::RepairRecords();
}

}
