/*
 * Fills each slot on first use and keeps the result, while assign and resize fill slots directly,
 * without the reader.
 */
#include "Gameplay/Models/LevelList.h"

#include <algorithm>

namespace YmoGames::inline Models {

LevelList::LevelList(size_t count, Reader reader)
    : _levels(count)
    , _reader(std::make_shared<const Reader>(std::move(reader)))
{
}

LevelCfModel& LevelList::Load(size_t index) const
{
    // An index past the end throws std::out_of_range. If the reader throws, the slot stays empty
    // and the next access tries again.
    std::optional<LevelCfModel>& level = _levels.at(index);
    if (!level)
        level = (*_reader)(index);
    return *level;
}

void LevelList::assign(size_t count, const LevelCfModel& level)
{
    _levels.assign(count, level);
}

void LevelList::resize(size_t count, const LevelCfModel& level)
{
    // A copy first: the level may be one of those that go.
    std::optional<LevelCfModel> copy = level;
    _levels.resize(count, copy);
}

size_t LevelList::LoadedCount() const
{
    return static_cast<size_t>(std::ranges::count_if(_levels, [](const auto& level) { return level.has_value(); }));
}

}
