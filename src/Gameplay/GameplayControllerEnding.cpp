#include "Engine/Core/Log.h"
#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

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

void GameplayController::EndTime() {}

void GameplayController::LoseGame(bool showRetry)
{
    StartBoardRoutine(IELoseGame(showRetry));
}

void GameplayController::CheatEndTime()
{
    _userIsStartGame = true;
    _timeLeft = 0;
}

// Until the endings are written a win only stops the level.
Routine GameplayController::IEWinGame()
{
    if (!_gameplayRunning)
        co_return;
    _gameplayRunning = false;
    StopAllSoundHumanRun();
    Log::Debug("GameplayController: level won");
}

Routine GameplayController::IELoseGame(bool /*showRetry*/)
{
    if (!_gameplayRunning)
        co_return;
    _gameplayRunning = false;
    StopAllSoundHumanRun();
    Log::Debug("GameplayController: level lost");
}

}
