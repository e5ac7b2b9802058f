#pragma once

#include "Gameplay/Models/ObjectType.h"

#include <algorithm>
#include <array>
#include <string>

namespace YmoGames::Mivora::inline Gameplay {

// The templates that one level's board is built of: the equipped skins', or the first skins' while there is no skin
// manager.
struct BoardSkin {
    std::string cinema = "ClassicCinema";
    std::string mapPos = "ClassicMapPos";
    std::string fence = "ClassicFence";
    std::string cashier = "ClassicCashier";
    std::string way = "ClassicWay";
    std::string plane = "ClassicPlane";
    std::array<std::string, 4> conner{"ClassicCorner0", "ClassicCorner1", "ClassicCorner2", "ClassicCorner3"};
    std::array<std::string, 3> deco{"ClassicDeco0", "ClassicDeco1", "ClassicDeco2"};
    std::string person = "ClassicPerson";
    std::array<std::string, 4> seats{"ClassicSeat1", "ClassicSeat2", "ClassicSeat3", "ClassicSeat4"};
    std::string box = "ClassicBox1";

    // Of a block of that width and colour.
    const std::string& SeatTemplate(int32_t width, ObjectType type) const
    {
        if (type == ObjectType::BlockBox)
            return box;
        return seats[static_cast<size_t>(std::clamp(width, 1, 4) - 1)];
    }
};

}
