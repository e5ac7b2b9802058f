#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "Engine/UI/Button.h"

namespace YmoGames::Mivora::inline Shop {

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
