/*
 * Runs the game's start-up as one routine, and settles rewards and records when the game goes to
 * the background. The routine raises initProgress as each stage ends, and other code reads it to
 * know what is ready. Account, Firebase and ads come in turn before ReloadData, which compares
 * with the cloud only if signing in has set playerId. Returning from the background may show an
 * app-open ad, unless isBreakForIAPOrADs marks the return as the end of one of the game's own ads.
 */
#include "BaseGame/GameManager.h"

#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "BaseGame/Localization/LocalizationManager.h"
#include "BaseGame/Rewards/RewardGranting.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "GameUI/DropItemController.h"
#include "GameUI/GameUISplashCtrl.h"
#include "GameUI/Popup/PopupNewVersionCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline BaseGame {

namespace {

// Part of how SignIn derives the account name, so changing it can lead a device to a different
// account.
constexpr size_t UserNameLength = 20;

}

GameManager::GameManager(Object& object)
    : Singleton(object)
    , configModel(LoadConfig<GameCfModel>(GetRuntime().assets, "game"))
{
}

void GameManager::ReloadRemoteConfig()
{
    FirebaseManager::Instance()->ReadRemoteNumbers(
        {{RemoteConfigKey::level_check_new_version, &configModel.levelCheckNewVersion}});
}

void GameManager::CheckNewVersion() const
{
    const auto remote = [](RemoteConfigKey key) {
        return ToRemoteInteger(FirebaseManager::Instance()->GetRemoteConfigNumber(key));
    };
    // Both comparisons are strict. The in-app default for build_version_code is the build's own
    // number, so the popup needs a higher one: build 12 asks at 13, not at 12.
    if (GameplayManager::Instance()->dataModel.levelHighest < remote(RemoteConfigKey::level_check_new_version)
        && configModel.buildVersionCode < remote(RemoteConfigKey::build_version_code))
        OpenPopup<PopupNewVersionCtrl>();
}

void GameManager::Settle() const
{
    // Rewards are paid before the flush, so that the records they change are written along with
    // the rest.
    ADsManager::Instance()->PayEarnedReward();
    DropItemController::Instance()->PayAll();
    SaveDataManager::Instance()->Flush();
}

void GameManager::ClaimItem(const RewardList& listRwItem, CurrencyUsePos pos, bool showDrop) const
{
    for (const RewardItemDbModel& item : listRwItem) {
        // An item whose type has no entry in the configuration is skipped without being granted.
        if (const RewardItemCfModel* look = configModel.GetRewardItemConfig(item.type))
            GrantReward(item, look->icon, pos, showDrop);
    }
}

void GameManager::OnPause(bool paused)
{
    if (paused)
        return Settle();
    // The exchange stands first so that every return uses up the flag, even one during start-up.
    // The progress test keeps the ad from being judged by levelHighest and removeAd before the
    // records are loaded.
    if (!std::exchange(isBreakForIAPOrADs, false) && initProgress >= RecordsLoaded)
        ADsManager::Instance()->ShowAdOpenApp(AdsPos::app_pause);
}

// No service is needed to play, so each step ends by itself and the next follows whatever came of it.
Routine GameManager::IEStart()
{
    SaveFile::SetBasePath(Services().dataFolder.string() + "/SFGuest_");
    DeviceManager::Instance()->ReloadData();
    DeviceManager::Instance()->PlayUIMusic();
    LocalizationManager::Instance()->ReloadData();
    initProgress = SettingsLoaded;

    StartRoutine(IEWatchNetwork());
    co_await WaitUntil([] { return !IsNetworkPaused(); });
    initProgress = Online;

    // The outcome of SignIn is not needed here: after a failure playerId stays empty, and a later
    // upload to the cloud tries to sign in again.
    if (const Status ready =
            co_await Ask<Platform::Done>([](const auto& reply) { Services().accounts.Initialize(reply); }))
        co_await SignIn();
    else
        Log::Warning("going on without an account: {}", ready.Message());
    co_await FirebaseManager::Instance()->Init();
    co_await ADsManager::Instance()->Init();
    initProgress = ServicesStarted;

    co_await ReloadData();
}

Task<bool> GameManager::SignIn()
{
    const std::string userName = YmoUtils::GenerateHashedString(Services().device.UniqueIdentifier(), UserNameLength);
    const std::string& ownPassword = Services().settings.accountPassword;
    const std::string& password = ownPassword.empty() ? configModel.accountPassword : ownPassword;
    Log::Debug("DeviceHashedId : ");

    auto player =
        co_await Ask<std::string>([&](const auto& reply) { Services().accounts.SignIn(userName, password, reply); });
    // Any failed sign-in leads to a sign-up under the same name, which covers the first start on a
    // device. Only when both fail does the game go on without an account.
    if (!player) {
        Log::Debug("{}", player.Message());
        player = co_await Ask<std::string>(
            [&](const auto& reply) { Services().accounts.SignUp(userName, password, reply); });
    }
    if (!player) {
        Log::Warning("going on without an account: {}", player.Message());
        co_return false;
    }

    playerId = *player;
    Log::Debug("{}", playerId);
    GameUISplashCtrl::Instance()->txtUserId.SetText("UID: " + playerId);
    co_return true;
}

}
