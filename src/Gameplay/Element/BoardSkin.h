#pragma once

#include "Features/Skins/SkinCfModel.h"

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
    // Seat blocks and boxes come from its lookup.
    ChairGameplayModel chair{.box1Prefab = "ClassicBox1",
                             .seat1Prefab = "ClassicSeat1",
                             .seat2Prefab = "ClassicSeat2",
                             .seat3Prefab = "ClassicSeat3",
                             .seat4Prefab = "ClassicSeat4"};
};

}
