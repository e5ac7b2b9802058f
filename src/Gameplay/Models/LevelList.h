#pragma once

#include "Gameplay/Models/LevelCfModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace YmoGames::inline Models {

// A list of levels that reads each one when it is first asked for, so that a campaign of hundreds costs nothing at
// start-up. A level that has been read, or put in its place, stays.
class LevelList {
public:
    // Reads the level with that position in the list; it may throw when the level cannot be read.
    using Reader = std::function<LevelCfModel(size_t index)>;

    LevelList() = default;
    LevelList(size_t count, Reader reader);

    size_t size() const { return _levels.size(); }
    bool empty() const { return _levels.empty(); }

    const LevelCfModel& operator[](size_t index) const { return Load(index); }
    LevelCfModel& operator[](size_t index) { return Load(index); }
    const LevelCfModel& front() const { return (*this)[0]; }
    LevelCfModel& front() { return (*this)[0]; }

    // Puts `count` copies of one level in place of the whole list; or makes it `count` levels long, any new ones
    // copies of `level`.
    void assign(size_t count, const LevelCfModel& level);
    void resize(size_t count, const LevelCfModel& level);
    // How many levels have been read or put in place so far.
    size_t LoadedCount() const;

private:
    LevelCfModel& Load(size_t index) const;

    // Reading a level changes nothing that a reader of the list can tell apart, so a const list may do it.
    mutable std::vector<std::optional<LevelCfModel>> _levels;
    std::shared_ptr<const Reader> _reader;
};

}
