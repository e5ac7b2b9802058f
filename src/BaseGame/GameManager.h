#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Common/GameServices.h"
#include "BaseGame/Models/GameCfModel.h"

namespace YmoGames::Mivora::inline BaseGame {

// The root manager: starts the game, moves its records between the device and the cloud, and grants rewards.
class GameManager final : public Singleton<GameManager> {
public:
    // The values that initProgress takes, in order.
    enum Progress { SettingsLoaded = 5, Online = 10, ServicesStarted = 25, RecordsLoaded = 50, Started = 101 };

    explicit GameManager(Object& object);

    GameCfModel configModel;
    int initProgress = 0;
    // Empty while nobody is signed in.
    std::string playerId;
    // The next return from the background is the end of one of our own ads.
    bool isBreakForIAPOrADs = false;

    bool HasStarted() const { return initProgress >= Started; }

    void ReloadRemoteConfig();
    void CheckNewVersion() const;

    // Pays what is still in the air and writes every queued record, for when the game may not run again.
    void Settle() const;

    // The player's two answers to a cloud copy that is ahead. Start-up goes on after either, whatever comes of it.
    void ReplaceCloudDataToLocal() { StartRoutine(IERestore()); }
    void ReplaceLocalDataToCloud() { StartRoutine(IEKeepLocalData()); }

    void SaveDataToCloud() { StartRoutine(IESaveDataToCloud()); }

    // The callback runs only when the first-run records have reached the cloud too.
    void ResetData(Action callback) { StartRoutine(ResetDataAsync(std::move(callback))); }

    // With showDrop, icons fly to the counters on screen and pay as they land.
    void ClaimItem(const RewardList& listRwItem, CurrencyUsePos pos, bool showDrop = true) const;

private:
    void OnStart() override { StartRoutine(IEStart()); }
    void OnPause(bool paused) override;

    Routine IEStart();
    Task<bool> SignIn();

    Routine ReloadData();
    Routine IERestore();
    Routine IEKeepLocalData();
    Routine IESaveDataToCloud();
    Routine ResetDataAsync(Action callback);
    Task<bool> SaveAsyncDataToCloud();
    Task<bool> UploadRecords();
    void ContinueLoadData();

    // Whether this run has seen how far the cloud's copy is, so that an upload cannot overwrite one further ahead.
    bool _isCloudCompared = false;
};

}
