#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace YmoGames::inline Engine {

// Something the program cannot run with: a bad option, a broken asset, no way to draw. Its message is one line for
// the person who started it. Failures that the game plays on through are results, never exceptions.
class Error : public std::runtime_error {
public:
    template<typename... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

}
