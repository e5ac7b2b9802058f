#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace YmoGames::inline Engine::Log {

enum class Level { Debug, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

// Debug lines reach the standard error stream only when the log is verbose.
void SetVerbose(bool verbose);

// Sends every line to the sink instead; an empty sink restores the standard error stream.
void Redirect(Sink sink);

void Write(Level level, std::string_view line);

template<typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template<typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template<typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}
