#pragma once

#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Common {

// The rows or cells of a list. The template holds the first; more are made like it, beside it, as they are needed.
template<typename Cell>
class CellList {
public:
    explicit CellList(Cell& first)
        : _cells{&first}
    {
    }

    // Shows that many and hides the rest.
    void Show(size_t count)
    {
        const Object& first = _cells[0]->GetObject();
        while (_cells.size() < count)
            _cells.push_back(_cells[0]->GetRuntime().factory.Duplicate(first, *first.Parent()).template Get<Cell>());
        for (size_t i = 0; i < _cells.size(); ++i)
            _cells[i]->SetVisible(i < count);
        _shownCount = count;
    }

    size_t Size() const { return _shownCount; }
    Cell& operator[](size_t index) const { return *_cells[index]; }

private:
    std::vector<Cell*> _cells;
    size_t _shownCount = 1;
};

}
