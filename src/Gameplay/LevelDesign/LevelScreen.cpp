/*
 * Passes on the screen ratio that the home screen holds, if there is one.
 */
#include "Gameplay/LevelDesign/LevelScreen.h"

#include "GameUI/GameUIController.h"

namespace YmoGames::Mivora::inline Gameplay {

std::optional<float> LevelScreenRatio()
{
    if (const GameUIController* screens = GameUIController::Instance())
        return screens->screenRatio;
    return std::nullopt;
}

}
