#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace YmoGames::Mivora::inline Skin {

// Records restored from the cloud are not repaired, so their lists of flags may be short and their indexes stale.
inline bool IsSet(const std::vector<bool>& flags, int32_t index)
{
    return index >= 0 && index < std::ssize(flags) && flags[static_cast<std::size_t>(index)];
}

inline void SetFlag(std::vector<bool>& flags, int32_t index, bool value)
{
    if (index >= std::ssize(flags))
        flags.resize(static_cast<std::size_t>(index) + 1);
    flags[static_cast<std::size_t>(index)] = value;
}

}
