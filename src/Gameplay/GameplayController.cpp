#include "Gameplay/GameplayController.h"

#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Gameplay {

GameplayController::GameplayController(Object& object)
    : Singleton(object)
{
}

GameplayController::~GameplayController() = default;

void GameplayController::OnStart() {}

void GameplayController::OnUpdate(float /*deltaTime*/)
{
    HandleInput();
}

void GameplayController::OnFixedUpdate() {}

RoutineHandle GameplayController::StartBoardRoutine(Routine routine)
{
    return GetRuntime().routines.Start(*_boardLife, std::move(routine));
}

}
