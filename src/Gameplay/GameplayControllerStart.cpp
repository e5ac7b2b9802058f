/*
 * Starts a run in campaign or challenge mode and builds its board over several frames. Both entry
 * points refuse while _isBuilding is set, then choose the mode, copy the level into _levelConfig
 * and hand over to StartRun, which zeroes the tickets, settles the picked boosters and launches
 * IEPlayLevel. That routine loads the board step by step, shows any difficulty warning, then opens
 * play and starts the clock. _gameConfig and _levelConfig have to be set before StartRun, because
 * the booster step and the build read them.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Engine/Runtime.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/Quest/QuestManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/LevelDesign/LevelScreen.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

constexpr float WaitAfterBuild = 1;
constexpr float WaitAfterStart = 0.5f;
constexpr float WaitAfterWarning = 1.75f;

}

void GameplayController::PlayCampaign()
{
    // A second start while a board is being built would build two boards into one.
    if (_isBuilding || GameplayManager::Instance()->configModel.listLevel.empty())
        return;
    DeviceManager::Instance()->PlayGPMusic();
    _gameplayMode = GameplayMode::Campaign;
    GameplayManager& progress = *GameplayManager::Instance();
    _gameConfig = &progress.configModel;

    _levelSelected = progress.dataModel.levelSelected;
    CopyLevel(progress.GetLevelConfig(_levelSelected));
    if (auto* display = GameUIGameplayCtrl::Instance()) {
        display->UpdatePlayLevel(fmt::format("{}", _levelSelected + 1));
        display->ShowSubLevel(-1);
    }
    progress.SetPlayingLevel(true);
    StartRun(QuestType::PlayCampaign);

    FirebaseManager::Instance()->SetUserProperty("Mode", "campaign");
    FirebaseManager::Instance()->LogEvent("level_start", {{"level", std::to_string(_levelSelected + 1)},
                                                          {"type", std::string(NameOf(_levelConfig->difficultLevel))}});
}

// A run plays the chosen challenge's sub-levels from the first; a challenge that is not open is not started.
void GameplayController::PlayChallengeCrazy()
{
    ChallengeManager* challenges = ChallengeManager::Instance();
    if (_isBuilding || !challenges || !challenges->CanPlayLevelCrazy(challenges->dataModel.levelCrazySelected))
        return;
    DeviceManager::Instance()->PlayGPMusic();
    _gameplayMode = GameplayMode::ChallengeCrazy;
    _gameConfig = &GameplayManager::Instance()->configModel;
    _subLevelOfGameplay = 0;
    challenges->SavePassLevelCrazy(0);
    _levelSelected = challenges->dataModel.levelCrazySelected;
    // Only the address of the sub-level list is kept, so the list must stay in place while the run
    // uses it, and front() needs at least one level in it.
    _listLevelConfig = &challenges->GetLevelCrazy(_levelSelected)->listLevel;
    CopyLevel(_listLevelConfig->front());
    if (auto* display = GameUIGameplayCtrl::Instance()) {
        display->UpdatePlayLevel(fmt::format("{}", _levelSelected + 1));
        display->ShowSubLevel(static_cast<int32_t>(_listLevelConfig->size()));
        display->UpdateSubLevelProgress(0);
    }
    StartRun(QuestType::PlayChallenge);

    FirebaseManager::Instance()->SetUserProperty("Mode", "challenge_crazy");
    FirebaseManager::Instance()->LogEvent(
        "challenge_crazy_start",
        {{"level", std::to_string(_levelSelected + 1)}, {"sub_level", std::to_string(_subLevelOfGameplay + 1)}});
}

// The tickets are zeroed here and not in the build: IEPlayLevel adds to _totalTicket, so a further
// build in the same run counts its guests on top of the earlier ones.
void GameplayController::StartRun(QuestType quest)
{
    _ticketCollected = 0;
    _totalTicket = 0;
    ConsumeBoosterPre();
    StartBuild();
    QuestManager::Instance()->ChangeQuestCounter(quest, 1);
    EventSpinManager::Instance()->ChangeQuestCounter(quest, 1);
}

void GameplayController::CopyLevel(const LevelCfModel& source)
{
    // The level object is made once and then overwritten in place, so whoever shares _levelConfig
    // sees the new level.
    if (!_levelConfig)
        _levelConfig = std::make_shared<LevelCfModel>();
    source.Copy(*_levelConfig, LevelScreenRatio());
}

// The picks of the level-start popup are taken from the stock once the level starts. One picked without stock is
// dropped, so that nothing is given that was not paid for.
void GameplayController::ConsumeBoosterPre()
{
    const auto* display = GameUIGameplayCtrl::Instance();
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // All picks are settled before any stock is taken. Without a display, or past the end of its
    // list, a booster counts as not picked.
    for (size_t i = 0; i < BoosterCount; ++i) {
        const auto index = static_cast<BoosterPreIndex>(i);
        const bool picked = display && i < display->listBoosterPreSelected.size() && display->listBoosterPreSelected[i];
        _dictBoosterPreSelected[i] = picked && wallet.GetNumbBoosterPre(index) > 0;
    }
    for (size_t i = 0; i < BoosterCount; ++i) {
        const auto index = static_cast<BoosterPreIndex>(i);
        if (!_dictBoosterPreSelected[i])
            continue;
        // With this setting off, a picked X2Ticket stays picked and costs nothing, though it still
        // needed one in stock to pass the loop above.
        if (index == BoosterPreIndex::X2Ticket && !_gameConfig->boosterPreX2TicketChangeWhenUse)
            continue;
        wallet.ChangeNumbBoosterPre(index, -1, CurrencyUsePos::booster_ingame);
    }
}

void GameplayController::StartBuild()
{
    _isBuilding = true;
    StartRoutine(IEPlayLevel());
}

Routine GameplayController::IEPlayLevel()
{
    _isBuilding = true;
    // A build remembers its own number and gives up after a wait if the count has moved on: build
    // 3, waking to find _buildCount at 4, returns without touching the board or the flags. A wait
    // added to this routine needs the same check after it.
    const int32_t build = ++_buildCount;
    const auto cleared = [this, build] { return build != _buildCount; };
    auto* display = GameUIGameplayCtrl::Instance();
    if (display) {
        display->ShowMaskNextSubLevel();
        display->SetupUIStartGame();
        display->UpdatePlayTime(_levelConfig->timeLimit);
    }
    // One ticket per guest, added and not assigned: builds of 40 and then 35 guests in one run
    // give 75.
    _totalTicket += static_cast<int32_t>(_levelConfig->listUserObject.size());
    if (display) {
        display->UpdatePlayTicket(fmt::format("x{}", _ticketCollected));
        display->tagX2Ticket.SetActive(false);
        display->UpdateBoosterStatus();
    }
    co_await WaitEndOfFrame();
    if (cleared())
        co_return;

    ResetBoard();
    co_await WaitEndOfFrame();
    if (cleared())
        co_return;
    // One step a frame, in the order listed, spreads the loading out and lets an outdated build
    // stop between two steps.
    for (const auto step :
         {&GameplayController::LoadSkin, &GameplayController::LoadCinema, &GameplayController::LoadMapPos,
          &GameplayController::LoadSeatObj, &GameplayController::LoadUserObj, &GameplayController::LoadFenceObj,
          &GameplayController::LoadCashierObj, &GameplayController::LoadWayObj}) {
        (this->*step)();
        co_await WaitEndOfFrame();
        if (cleared())
            co_return;
    }
    PlaceCamera();
    MergeBoard();
    co_await WaitSeconds(WaitAfterBuild);
    if (cleared())
        co_return;

    DeviceManager::Instance()->PlaySound(AudioId::SoundStart);
    if (display)
        display->HideMaskNextSubLevel();
    co_await WaitSeconds(WaitAfterStart);
    if (cleared())
        co_return;

    // A Normal level opens about 1.5 seconds after its board is built, a harder one with a display
    // after about 3.25. Whatever is neither Normal nor Hardest gets the Hard warning.
    if (display && _levelConfig->difficultLevel != DifficultLevel::Normal) {
        if (_levelConfig->difficultLevel == DifficultLevel::Hardest)
            display->ShowWarningHardest();
        else
            display->ShowWarningHard();
        co_await WaitSeconds(WaitAfterWarning);
        if (cleared())
            co_return;
    }

    // New starts are accepted again from here. The countdown begins a frame later, so building and
    // warning use up none of the time limit.
    _lockAction = false;
    _gameplayRunning = true;
    _isBuilding = false;
    co_await WaitEndOfFrame();
    if (cleared())
        co_return;

    DeviceManager::Instance()->TriggerMediumVibrate();
    StartBoardRoutine(IECountTime(_levelConfig->timeLimit));
    StartBoardRoutine(CheckAndTriggerBoosterPreStart());
}

}
