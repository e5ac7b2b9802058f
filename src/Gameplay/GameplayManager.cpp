/*
 * Keeps the campaign progress, the win streak and the daily ad counts in dataModel within their
 * ranges, and tells listeners, analytics and quests when they change. Both ways of saving a level
 * meet in SaveLevel, which clamps and commits first and reports afterwards, so the reports carry
 * the stored values. Repair brings the whole model back into range, and a routine that runs every
 * second clears the ad counts when a new day begins.
 */
#include "Gameplay/GameplayManager.h"

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Quest/QuestManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

void GameplayManager::ReloadData()
{
    FeatureManager::ReloadData();
    if (!dataModel.isPlayLevel)
        return;

    CurrencyManager::Instance()->ChangeHeart(-1);
    // Clearing the flag keeps the next load from charging the same unfinished level a second time.
    SetPlayingLevel(false);
    ResetWinStreakReward();
}

void GameplayManager::ResetData()
{
    // The flag is carried over the wipe, so a reset in the middle of a level still leaves that
    // level marked as being played, and ReloadData can still charge for it.
    const bool isPlayLevel = dataModel.isPlayLevel;
    dataModel = {};
    dataModel.isPlayLevel = isPlayLevel;
    Repair();

    ReportLevel();
    FirebaseManager::Instance()->SetUserProperty("winstreak", std::to_string(dataModel.winStreakPoint));
    Commit(_callbackChangeLevelData);
}

void GameplayManager::ReloadRemoteConfig()
{
    // RemoteGameplay and RemoteBoosters hand out pointers into configModel, so these calls write
    // straight into it. The callbacks come last so that listeners read the new numbers.
    FirebaseManager::Instance()->ReadRemoteNumbers(configModel.RemoteGameplay());
    FirebaseManager::Instance()->ReadRemoteNumbers(configModel.RemoteBoosters());
    InvokeCallbackCappingTime();
    InvokeCallbackChangeLevelData();
}

void GameplayManager::StartCheckResetDataNewDay()
{
    StartRoutine(IEEverySecond([this] {
        CheckNewDay();
        InvokeCallbackCappingTime();
    }));
}

void GameplayManager::SavePassLevel(int32_t level)
{
    // Passing the level twice lets the highest level go down as well: with 40 reached, passing 10
    // leaves both at 10.
    SaveLevel(level, level);
}

void GameplayManager::SaveWonLevel(int32_t level)
{
    SaveLevel(level, std::max(level, dataModel.levelHighest));
}

void GameplayManager::SaveLevel(int32_t selected, int32_t highest)
{
    // The upper bound leaves room for the + 1 that the reports and the event number add in
    // int32_t.
    dataModel.levelSelected = std::clamp(selected, 0, LastLevel);
    dataModel.levelHighest = std::clamp(highest, 0, LastLevel);
    dataModel.retryCount = 0;
    Commit(_callbackChangeLevelData);

    ReportLevel();
    FirebaseManager::Instance()->AppsFlyerTrackEvent("af_level_achieved", "level",
                                                     std::to_string(dataModel.levelHighest));
    // Levels are stored from 0 and the quest counts from 1, hence the + 1: a highest level of 9
    // sets the counter to 10.
    QuestManager::Instance()->SetQuestCounter(QuestType::ReachLevel, int64_t{dataModel.levelHighest} + 1);
}

// Inside a campaign level, the level being played: after its win, the saved level is already the next one.
std::string GameplayManager::GetLevelLogFirebaseEvent() const
{
    const GameUIGameplayCtrl* screen = GameUIGameplayCtrl::Instance();
    const GameplayController* board = GameplayController::Instance();
    const bool isInCampaign =
        screen && screen->IsActive() && board && board->GetGameplayMode() == GameplayMode::Campaign;
    return std::to_string((isInCampaign ? board->LevelSelected() : dataModel.levelSelected) + 1);
}

void GameplayManager::AddWinStreakPoint(int32_t value)
{
    Increase(dataModel.winStreakTimePoint, value);
    Increase(dataModel.winStreakPoint, value);
}

void GameplayManager::ResetWinStreakReward()
{
    dataModel.winStreakPoint = dataModel.winStreakTimePoint = 0;
    // Sizes the list to the configured tiers as well as clearing it, so an index that fits
    // winStreakGoldLevel also fits the flags.
    dataModel.listWinStreakRewardStatus.assign(configModel.winStreakGoldLevel.size(), false);
    Push();
}

bool GameplayManager::ClaimWinStreakReward(size_t index)
{
    // The index must be below the number of tiers. With a tier at 5 points, 4 points claim
    // nothing, 5 points claim it once, and the flag turns down a second claim.
    if (dataModel.listWinStreakRewardStatus[index] || dataModel.winStreakPoint < configModel.winStreakGoldLevel[index])
        return false;
    dataModel.listWinStreakRewardStatus[index] = true;
    Push();
    return true;
}

void GameplayManager::Repair()
{
    GameplayDbModel& data = dataModel;
    data.levelSelected = std::clamp(data.levelSelected, 0, LastLevel);
    data.levelHighest = std::clamp(data.levelHighest, 0, LastLevel);
    RepairCounts(data.retryCount, data.winStreakPoint, data.winStreakTimePoint, data.adsKeepPlayingUsed,
                 data.adsX2RewardUsed);
    RepairFlags(data.listWinStreakRewardStatus, configModel.winStreakGoldLevel.size());
    RepairCounts(data.listADsBoosterUsed, BoosterCount);
    RepairCounts(data.listADsBoosterPreUsed, BoosterCount);
    RepairTimes(data.boosterAreaADsCappingTime);
}

// A clock that is set back resets nothing until the stored day has passed again.
void GameplayManager::CheckNewDay()
{
    const LocalDay today = LocalDay::Today();
    if (today <= LocalDay{dataModel.year, dataModel.dayOfYear})
        return;

    // Storing today's date is what makes the next second's check return early; without it the ad
    // counts would be cleared on every tick.
    dataModel.year = today.year;
    dataModel.dayOfYear = today.dayOfYear;
    dataModel.adsKeepPlayingUsed = dataModel.adsX2RewardUsed = 0;
    std::ranges::fill(dataModel.listADsBoosterUsed, 0);
    std::ranges::fill(dataModel.listADsBoosterPreUsed, 0);
    Commit(_callbackChangeLevelData);
}

void GameplayManager::ReportLevel() const
{
    FirebaseManager& firebase = *FirebaseManager::Instance();
    firebase.SetUserProperty("Level", std::to_string(dataModel.levelHighest + 1));
    for (const int32_t width : {5, 10, 20, 50}) {
        // Integer division rounds down to the start of the band. For a highest level of 12, width
        // 5 gives 12 / 5 * 5 = 10 and the text 11-15, while width 20 gives 0 and 1-20.
        const int32_t below = dataModel.levelHighest / width * width;
        firebase.SetUserProperty(fmt::format("group_{}", width), fmt::format("{}-{}", below + 1, below + width));
    }
}

}
