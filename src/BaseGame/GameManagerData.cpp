#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/ManagerOrders.h"
#include "Cheat/CheatManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Features/Profile/ProfileManager.h"
#include "GameUI/Popup/PopupReplaceCloudDataCtrl.h"
#include "GameUI/Popup/PopupSaveDataCtrl.h"
#include "GameUI/PopupController.h"
#include "GameUI/ToastController.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline BaseGame {

namespace {

constexpr float QueuePollInterval = 0.1f;

// For deciding what to offer, a copy that cannot be loaded is as good as none.
template<typename Cloud>
Task<std::optional<Cloud>> PeekAtCloud()
{
    const auto copy = co_await CloudSaveManager::Instance()->LoadAsync<Cloud>();
    co_return copy ? *copy : std::nullopt;
}

struct CloudComparison {
    // False when the cloud could not be asked.
    bool isDone = false;
    // The cloud's copy, when it is further ahead than this device.
    std::optional<GameplayCloudModel> ahead;
};

Task<CloudComparison> CompareWithCloud()
{
    const auto copy = co_await CloudSaveManager::Instance()->LoadAsync<GameplayCloudModel>();
    if (!copy)
        co_return CloudComparison();
    if (!*copy || (*copy)->fields.levelHighest <= GameplayManager::Instance()->dataModel.levelHighest)
        co_return CloudComparison{.isDone = true};
    co_return CloudComparison{.isDone = true, .ahead = *copy};
}

}

Routine GameManager::ReloadData()
{
    const bool isFirstInstall = CheatManager::Instance()->ReloadData();
    for (CloudDataOwner* owner : ManagerOrders::DataOwners())
        owner->ReloadData();
    initProgress = RecordsLoaded;

    while (SaveDataManager::Instance()->HasPendingWrites()) {
        Log::Debug("wait save data local");
        co_await WaitSeconds(QueuePollInterval);
    }

    const CloudComparison cloud = playerId.empty() ? CloudComparison() : co_await CompareWithCloud();
    _isCloudCompared = cloud.isDone;
    if (!cloud.ahead)
        ContinueLoadData();
    else if (isFirstInstall && !GameplayManager::Instance()->HadRecord())
        ReplaceCloudDataToLocal();
    else
        OpenPopup<PopupReplaceCloudDataCtrl>(co_await PeekAtCloud<ProfileCloudModel>(), *cloud.ahead);
}

// Everything is fetched before anything is changed, so that a failure never leaves half of each copy.
Routine GameManager::IERestore()
{
    // The screens of a game under way were made from the records that are about to go.
    const bool isUnderWay = HasStarted();
    std::vector<Action> replacements;
    for (CloudDataOwner* owner : ManagerOrders::DataOwners()) {
        const Result<Action> replacement = co_await owner->DownloadData();
        if (!replacement) {
            ToastController::Instance()->Show(TextKey::UI_CloudLoadFailed);
            co_return ContinueLoadData();
        }
        replacements.push_back(*replacement);
    }

    for (const Action& replace : replacements)
        replace();
    ManagerOrders::RepairRecords();
    if (isUnderWay) {
        GetRuntime().RequestRestart();
        co_return;
    }
    ContinueLoadData();
}

Routine GameManager::IEKeepLocalData()
{
    co_await SaveAsyncDataToCloud();
    ContinueLoadData();
}

// A device that could not look at the cloud when it started must not upload over a copy that is further ahead: the
// player chooses between them first, as at a start.
Routine GameManager::IESaveDataToCloud()
{
    if (!_isCloudCompared) {
        const Handle<PopupSaveDataCtrl> overlay = OpenPopup<PopupSaveDataCtrl>();
        const bool isSignedIn = !playerId.empty() || co_await SignIn();
        const CloudComparison cloud = isSignedIn ? co_await CompareWithCloud() : CloudComparison();
        _isCloudCompared = cloud.isDone;
        if (overlay)
            overlay->Close();
        if (!cloud.isDone) {
            ToastController::Instance()->Show(TextKey::UI_CloudSaveFailed);
            co_return;
        }
        if (cloud.ahead) {
            OpenPopup<PopupReplaceCloudDataCtrl>(co_await PeekAtCloud<ProfileCloudModel>(), *cloud.ahead);
            co_return;
        }
    }
    co_await SaveAsyncDataToCloud();
}

Routine GameManager::ResetDataAsync(Action callback)
{
    DeviceManager::Instance()->ResetData();
    for (CloudDataOwner* owner : ManagerOrders::DataOwners())
        owner->ResetData();
    if (co_await SaveAsyncDataToCloud() && callback)
        callback();
}

Task<bool> GameManager::SaveAsyncDataToCloud()
{
    const Handle<PopupSaveDataCtrl> overlay = OpenPopup<PopupSaveDataCtrl>();
    const bool isSaved = co_await UploadRecords();
    if (overlay)
        overlay->Close();
    if (!isSaved)
        ToastController::Instance()->Show(TextKey::UI_CloudSaveFailed);
    co_return isSaved;
}

Task<bool> GameManager::UploadRecords()
{
    if (playerId.empty() && !co_await SignIn())
        co_return false;

    ProfileManager::Instance()->SaveUpdatedTime();
    for (CloudDataOwner* owner : ManagerOrders::DataOwners()) {
        if (!co_await owner->UploadData())
            co_return false;
    }
    co_return true;
}

void GameManager::ContinueLoadData()
{
    if (HasStarted())
        return;
    ManagerOrders::StartLoops();
    initProgress = Started;
}

}
