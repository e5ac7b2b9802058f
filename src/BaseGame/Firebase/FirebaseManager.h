#pragma once

#include "BaseGame/Common/GameServices.h"
#include "BaseGame/Firebase/RemoteConfigModel.h"
#include "BaseGame/Firebase/RemoteField.h"

namespace YmoGames::Mivora::inline BaseGame {

// The one gate to analytics, attribution, push messages and remote configuration.
class FirebaseManager final : public Singleton<FirebaseManager> {
public:
    FirebaseManager(Object& object, RemoteConfigModel defaults)
        : Singleton(object)
        , remoteConfigModel(std::move(defaults))
    {
    }

    const RemoteConfigModel remoteConfigModel;

    // Ends whatever the services do. The remote values follow by themselves, once start-up has finished.
    Routine Init();

    void LogEvent(std::string_view evName, std::string_view evParam, std::string_view evValue);
    void LogEvent(std::string_view evName, const Platform::EventParameters& evParam);
    void SetUserProperty(std::string_view param, std::string_view value);
    void AppsFlyerTrackEvent(std::string_view evName, std::string_view evParam, std::string_view evValue);

    // Not a number when the text is none.
    double GetRemoteConfigNumber(RemoteConfigKey key) const;
    std::string GetRemoteConfigString(RemoteConfigKey key) const;
    bool GetRemoteConfigBoolean(RemoteConfigKey key) const;

    void ReadRemoteNumbers(const RemoteFields& fields) const;

    // Hands a feature's remote text to `apply`, which checks it and says whether it took it. Returns whether the
    // feature's listeners are to be told: not for an empty text, nor for one that is refused.
    bool ReadRemoteText(RemoteConfigKey key, const std::function<bool(const Json&)>& apply) const;

private:
    void OnDestroy() override;

    Routine InitializeAnalytics();
    Routine InitializeSetDefaultsRemoteConfig();
    Routine SetupFirebaseMessaging();
    Routine IEFetchActivateAsyncRemoteConfig();
    static void ReloadLocalConfigFromRemote();
    static void OnTokenReceived();
    static void OnMessageReceived(const Json& message);
};

}
