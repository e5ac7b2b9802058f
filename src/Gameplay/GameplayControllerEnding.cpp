/*
 * Ends a level, by win, loss or time running out, and opens the popup that fits. A win or loss
 * runs as a board routine that books the result, plays its effects, shows an interstitial and
 * waits for other popups to close before its own. _gameplayRunning and _isBoardWon are tested at
 * the start of both, so a board is not won twice, nor lost after it was won. In the crazy
 * challenge a won board leads on to the next sub-level until none is left.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Roulette/RouletteManager.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUIController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/Effects/GameplayEffects.h"
#include "Gameplay/Element/CinemaInGameCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Models/LevelCfModel.h"
#include "Gameplay/Popup/PopupLevelCompleteCampaignCtrl.h"
#include "Gameplay/Popup/PopupLevelCompleteChallengeCtrl.h"
#include "Gameplay/Popup/PopupLevelFailedCtrl.h"
#include "Gameplay/Popup/PopupTimeOutCtrl.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

// The camera moves for exactly the first step. With the two fireworks and the song, the win
// effects last 1 + 1 + 1 + 1.5 = 4.5 seconds.
constexpr float WinCameraTime = 1;
constexpr float WinStepTime = 1;
constexpr float WinSongTime = 1.5f;
constexpr float NextSubLevelTime = 2;
// Where a banner takes the foot of the window, the win view looks further down the hall, so that the seats in the
// last rows stay clear of the booster buttons: a step down along the view's own up, which is turned 40 degrees.
constexpr Vec3 WinBannerStep{0, -1.15f, -0.96f};

enum class EndPopup { TimeOut, CampaignComplete, ChallengeComplete, Failed };

void OpenEndPopup(EndPopup popup)
{
    switch (popup) {
    case EndPopup::TimeOut: OpenPopup<PopupTimeOutCtrl>(); return;
    case EndPopup::CampaignComplete: OpenPopup<PopupLevelCompleteCampaignCtrl>(); return;
    case EndPopup::ChallengeComplete: OpenPopup<PopupLevelCompleteChallengeCtrl>(); return;
    case EndPopup::Failed: OpenPopup<PopupLevelFailedCtrl>(); return;
    }
}

// The flag is logged as text, not as a boolean value.
std::string Revived(bool usedAddedTime)
{
    return usedAddedTime ? "True" : "False";
}

}

// True means that the win routine has been requested, not that its effects are over.
bool GameplayController::CheckWinGame()
{
    if (!AllUsersSeated())
        return false;
    WinGame();
    return true;
}

void GameplayController::WinGame()
{
    StartBoardRoutine(IEWinGame());
}

// Only opens the popup and leaves _gameplayRunning set, so the countdown can carry on if time is
// added. Meanwhile the open popup keeps CountTick from counting.
void GameplayController::EndTime()
{
    if (!_gameplayRunning)
        return;
    DeviceManager::Instance()->PlaySound(AudioId::SoundEndTime);
    DeviceManager::Instance()->TriggerHeavyVibrate();
    OpenEndPopup(EndPopup::TimeOut);
}

void GameplayController::LoseGame(bool showRetry)
{
    StartBoardRoutine(IELoseGame(showRetry));
}

// The start flag is needed because no tick counts without it. The next full second then takes the
// time to -1, which IECountTime treats as run out.
void GameplayController::CheatEndTime()
{
    _userIsStartGame = true;
    _timeLeft = 0;
}

// The board of a sub-level is won once: the walk and a landing jump may both find everybody seated.
Routine GameplayController::IEWinGame()
{
    if (!_gameplayRunning || _isBoardWon)
        co_return;
    // Set before the first wait, so a second win or a loss that comes during the celebration turns
    // back at once. IECountTime clears it when the next countdown begins.
    _isBoardWon = true;
    GameUIController::Instance()->btnRemoveADs.SetActive(false);
    StopAllSoundHumanRun();
    GameUIGameplayCtrl::Instance()->maskBlockAction.SetActive(true);

    if (_gameplayMode == GameplayMode::ChallengeCrazy) {
        // After the last sub-level this is false, and the routine goes on to the full win effects
        // and the challenge popup.
        if (WinSubLevel()) {
            // The won board takes nothing more while it is celebrated, as a won level does.
            _gameplayRunning = false;
            co_await WaitSeconds(NextSubLevelTime);
            // Taken only now, so that the board being celebrated keeps the size it was built with.
            CopyLevel((*_listLevelConfig)[static_cast<size_t>(_subLevelOfGameplay)]);
            // Started with StartRoutine, unlike the win itself, which belongs to the board that is
            // about to be replaced.
            StartRoutine(IEPlayLevel());
            co_return;
        }
    } else {
        BookCampaignWin();
    }
    co_await IEWinEffects();

    ADsManager::Instance()->ShowInterstitial(AdsPos::win_level);
    // The closing popup waits its turn, so that it does not open over another one.
    co_await WaitUntil([] { return !PopupController::Instance()->HasPopupActive(); });
    OpenEndPopup(_gameplayMode == GameplayMode::ChallengeCrazy ? EndPopup::ChallengeComplete
                                                               : EndPopup::CampaignComplete);
}

// Returns whether another sub-level follows; its board is built after a short celebration.
bool GameplayController::WinSubLevel()
{
    FirebaseManager& firebase = *FirebaseManager::Instance();
    // Logged before the counter moves on. The counter starts from 0 and the log from 1: winning
    // index 0 logs sub-level 1, then the counter becomes 1, which is both the number passed and
    // the index of the next board.
    firebase.LogEvent("challenge_crazy_complete", {{"level", std::to_string(_levelSelected + 1)},
                                                   {"sub_level", std::to_string(_subLevelOfGameplay + 1)},
                                                   {"duration", static_cast<int64_t>(_duration)},
                                                   {"revive", Revived(_usedAddedTime)}});
    ++_subLevelOfGameplay;
    ChallengeManager::Instance()->SavePassLevelCrazy(_subLevelOfGameplay);
    GameUIGameplayCtrl::Instance()->ShowEffectPassSubLevelChallenge(_subLevelOfGameplay);
    // With 2 boards, winning index 1 makes the counter 2 and nothing follows. A missing list ends
    // the challenge in the same way. The comparison is made for a signed counter against an
    // unsigned size.
    if (!_listLevelConfig || std::cmp_greater_equal(_subLevelOfGameplay, _listLevelConfig->size()))
        return false;

    firebase.LogEvent("challenge_crazy_start", {{"level", std::to_string(_levelSelected + 1)},
                                                {"sub_level", std::to_string(_subLevelOfGameplay + 1)}});
    if (CinemaInGameCtrl* cinema = cinemaObj.Get())
        cinema->vfxWinSubLevel.SetActive(true);
    DeviceManager::Instance()->PlaySound(AudioId::SoundFirework);
    return true;
}

// Books a campaign win before its effects play, so the progress is already recorded while the
// player watches them.
void GameplayController::BookCampaignWin()
{
    GameplayManager& progress = *GameplayManager::Instance();
    // Must come before ResetRetryCount, or the event would report the count after the reset.
    FirebaseManager::Instance()->LogEvent("level_complete",
                                          {{"level", std::to_string(_levelSelected + 1)},
                                           {"type", std::string(NameOf(_levelConfig->difficultLevel))},
                                           {"duration", static_cast<int64_t>(_duration)},
                                           {"retry", static_cast<int64_t>(progress.dataModel.retryCount)},
                                           {"revive", Revived(_usedAddedTime)}});
    progress.ResetRetryCount();
    progress.SaveWonLevel(_levelSelected + 1);

    const bool isTimeMode = progress.configModel.winStreakMode == 1;
    const int32_t unlockWinStreak = TutorialManager::Instance()->configModel.levelUnlockWinStreak;
    // The highest level is read after SaveWonLevel, so this win is already booked when the unlock
    // is tested. An unlock level of 10 lets points in from a highest level of 9.
    if (isTimeMode && progress.dataModel.levelHighest >= unlockWinStreak - 1)
        progress.AddWinStreakPoint(1);
    progress.SetPlayingLevel(false);
    LevelRaceManager::Instance()->AddLevelPassed(1);
    RouletteManager::Instance()->ChangeSpinBonusCounter(1);
    // The quest is found by stepping from BeatLevelNormal by the level's difficulty, so those
    // quest types must follow the order of the difficulties.
    QuestManager::Instance()->ChangeQuestCounter(
        Offset(QuestType::BeatLevelNormal, IndexOf(_levelConfig->difficultLevel)), 1);
}

// The camera rises to take in the screen while the curtains open, and the fireworks go off one after the other. The
// win view is placed from the stage, which stands at the far edge of the board whatever the board's size, and steps
// like the play view when a banner is shown; the booster buttons make way for the rows that the view brings down.
Routine GameplayController::IEWinEffects()
{
    // Stops the countdown and, through IsReadyForMove, further moves.
    _gameplayRunning = false;
    if (GameUIGameplayCtrl* display = GameUIGameplayCtrl::Instance())
        display->StepBoostersAside();
    CinemaInGameCtrl* cinema = cinemaObj.Get();
    // Without a cinema the view is placed from the world's origin.
    const Vec3 stage = cinema ? cinema->mainObj.WorldPosition() : Vec3(0);
    Object& camera = mainCamera.GetObject();
    // A player who has removed the ads has no banner, so the view needs no step.
    const bool hasBanner = !ShopManager::Instance()->dataModel.removeAd;
    MoveTo(camera, stage + camWinPos.position + (hasBanner ? WinBannerStep : Vec3(0)), WinCameraTime);
    RotateTo(camera, camWinPos.rotation, WinCameraTime);
    // The reference object only carries a number: its x runs to the win size, and each update
    // copies it to the camera's orthographic size. ResetBoard kills its tweens, so an old one
    // cannot resize the next view.
    MoveLocalTo(camSizeRef, {_levelConfig->camWinSize, 0, 0}, WinCameraTime).OnUpdate([this] {
        mainCamera.orthographicSize = camSizeRef.position.x;
    });
    if (cinema)
        cinema->SetAnimWin();
    co_await WaitSeconds(WinStepTime);

    for (const bool isFirst : {true, false}) {
        // Looked up again after each wait instead of keeping the earlier pointer, since the cinema
        // may be gone by then.
        if (CinemaInGameCtrl* shown = cinemaObj.Get()) {
            (isFirst ? shown->vfxWin1 : shown->vfxWin2).SetActive(true);
            GameplayEffects::ShowFireworks(shown->mainObj, !isFirst);
        }
        DeviceManager::Instance()->PlaySound(AudioId::SoundFirework);
        DeviceManager::Instance()->TriggerHeavyVibrate();
        co_await WaitSeconds(WinStepTime);
    }
    DeviceManager::Instance()->PlaySound(AudioId::SoundWin);
    co_await WaitSeconds(WinSongTime);
}

Routine GameplayController::IELoseGame(bool showRetry)
{
    // A board already won cannot be lost, and a second loss finds the game stopped.
    if (!_gameplayRunning || _isBoardWon)
        co_return;
    GameUIController::Instance()->btnRemoveADs.SetActive(false);
    // Cleared before any wait, so the countdown ends and no other ending can start.
    _gameplayRunning = false;
    StopAllSoundHumanRun();
    DeviceManager::Instance()->PlaySound(AudioId::SoundLose);
    DeviceManager::Instance()->TriggerHeavyVibrate();

    // A failed challenge is only logged here; the heart, the retry count and the win streak belong
    // to the campaign.
    if (_gameplayMode == GameplayMode::ChallengeCrazy) {
        FirebaseManager::Instance()->LogEvent("challenge_crazy_fail",
                                              {{"level", std::to_string(_levelSelected + 1)},
                                               {"sub_level", std::to_string(_subLevelOfGameplay + 1)},
                                               {"revive", Revived(_usedAddedTime)}});
    } else {
        FirebaseManager::Instance()->LogEvent("level_lose",
                                              {{"level", std::to_string(_levelSelected + 1)},
                                               {"type", std::string(NameOf(_levelConfig->difficultLevel))},
                                               {"duration", static_cast<int64_t>(_duration)}});
        CurrencyManager::Instance()->ChangeHeart(-1);
        GameplayManager& progress = *GameplayManager::Instance();
        // The count grows with each campaign loss and is reported and reset by BookCampaignWin.
        progress.AddRetryCount();
        progress.ResetWinStreakReward();
        progress.SetPlayingLevel(false);
    }

    ADsManager::Instance()->ShowInterstitial(AdsPos::lose_level);
    co_await WaitUntil([] { return !PopupController::Instance()->HasPopupActive(); });
    // Without the retry the loss is booked all the same, but no popup follows.
    if (showRetry)
        OpenEndPopup(EndPopup::Failed);
}

}
