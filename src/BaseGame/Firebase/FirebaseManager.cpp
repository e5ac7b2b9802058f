/*
 * Starts the outside services one after another and passes events, user properties and push
 * messages between them and the game. Requests that answer later go through Ask, which suspends
 * the routine until the reply arrives. A failed reply is logged and start-up goes on, so no
 * service can stop it by reporting an error.
 */
#include "BaseGame/Firebase/FirebaseManager.h"

#include "Engine/Core/Log.h"

namespace YmoGames::Mivora::inline BaseGame {

// The first three steps run strictly in turn, so the defaults have been handed over before any
// fetch. The last is started without being awaited: it waits for GameManager to have started, and
// a start-up that itself waits for Init would otherwise never finish.
Routine FirebaseManager::Init()
{
    co_await InitializeAnalytics();
    co_await InitializeSetDefaultsRemoteConfig();
    co_await SetupFirebaseMessaging();
    StartRoutine(IEFetchActivateAsyncRemoteConfig());
}

void FirebaseManager::LogEvent(std::string_view evName, std::string_view evParam, std::string_view evValue)
{
    Log::Debug("Firebase.LogEvent: {}-{}-{}", evName, evParam, evValue);
    Services().analytics.LogEvent(evName, {{std::string(evParam), evValue}});
}

void FirebaseManager::LogEvent(std::string_view evName, const Platform::EventParameters& evParam)
{
    // Only the name is logged here, not the parameters.
    Log::Debug("Firebase.LogEvent: {}-EventParameters", evName);
    Services().analytics.LogEvent(evName, evParam);
}

void FirebaseManager::SetUserProperty(std::string_view param, std::string_view value)
{
    Log::Debug("Firebase.SetUserProperty: {}-{}", param, value);
    Services().analytics.SetUserProperty(param, value);
}

void FirebaseManager::AppsFlyerTrackEvent(std::string_view evName, std::string_view evParam, std::string_view evValue)
{
    Log::Debug("Firebase.AppsFlyerTrackEvent: {}-{}-{}", evName, evParam, evValue);
    // Each event carries a quantity of one beside the caller's own pair.
    Services().attribution.TrackEvent(evName, {{std::string(evParam), evValue}, {"af_quantity", "1"}});
}

void FirebaseManager::OnDestroy()
{
    Services().analytics.LogEvent("app_close", {});
}

Routine FirebaseManager::InitializeAnalytics()
{
    const auto state =
        co_await Ask<std::string>([](const auto& reply) { Services().analytics.CheckDependencies(reply); });
    // The state is only reported; the two launch events below are sent whether or not the check
    // succeeded.
    Log::Write(LevelOf(state), fmt::format("===> FireBase_Init: {}", state ? *state : state.Message()));
    AppsFlyerTrackEvent("af_event_launch_app", "app_open", "1");
    Services().analytics.LogEvent("app_open", {});
}

Routine FirebaseManager::SetupFirebaseMessaging()
{
    Platform::Messaging& messaging = Services().messaging;
    // Both handlers are added before the token is requested, so that nothing arriving during the
    // request is missed.
    messaging.onTokenReceived.Add(*this, OnTokenReceived);
    messaging.onMessageReceived.Add(*this, OnMessageReceived);
    if (const auto token = co_await Ask<std::string>([&](const auto& reply) { messaging.RequestToken(reply); }); !token)
        Log::Warning("going on without push messages: {}", token.Message());
}

void FirebaseManager::OnTokenReceived()
{
    Log::Debug("FirebaseMessaging.TokenReceived: ");
}

void FirebaseManager::OnMessageReceived(const Json& message)
{
    Log::Debug("FirebaseMessaging.MessageReceived: {}", message.Dump());
}

}
