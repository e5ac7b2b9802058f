#include "Drive/BoardView.h"

#include "Engine/Core/Error.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::Drive {

std::optional<Json> DescribeBoard(Driver& /*driver*/)
{
    const auto* board = GameplayController::Instance();
    if (!board || board->listMapPos.empty())
        return std::nullopt;
    Json::Array cells;
    for (const MapPosCtrl* cell : board->listMapPos) {
        const Vec2 pixel = glm::round(board->mainCamera.WorldToScreenPoint(cell->GetObject().WorldPosition()));
        cells.emplace_back(Json::Array{static_cast<int64_t>(pixel.x), static_cast<int64_t>(pixel.y)});
    }
    return Json::Members{{"running", board->GameplayRunning()},
                         {"ready", board->IsReadyForMove() && board->SeatSelectedIndex() < 0},
                         {"cells", std::move(cells)}};
}

}
