#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "Engine/UI/Button.h"
#include "Features/Shop/ShopCfModel.h"

// What the shop's cells and popups share: taking a pack, a cell's button, and finding cells.
namespace YmoGames::Mivora::inline Shop {

// Records a shop pack as taken and grants its items, with the shop's sound. Says whether it happened: a pack at its
// limit, or none at all, is not taken.
bool TakeShopPack(const ShopPackCfModel* pack);

// Binds a pack cell's button. Like a popup's own buttons, it is deaf while the popup around the cell animates.
void OnPackTap(Component& cell, Button& button, Action action);

}

namespace YmoGames::Mivora::inline Shop {

// The cells of that kind below a screen, in template order.
template<typename Cell>
std::vector<Cell*> CellsBelow(const Object& root)
{
    std::vector<Cell*> cells;
    root.ForEach<Cell>([&cells](Cell& cell) { cells.push_back(&cell); });
    return cells;
}

}
