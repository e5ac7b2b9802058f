/*
 * Passes each line to the sink if one is set, and otherwise prints it to the standard error stream
 * with a prefix for its level.
 */
#include "Engine/Core/Log.h"

#include <cstdio>

namespace YmoGames::inline Engine::Log {

namespace {

bool isVerbose = false;
Sink redirection;

}

void SetVerbose(bool verbose)
{
    isVerbose = verbose;
}

void Redirect(Sink sink)
{
    redirection = std::move(sink);
}

void Write(Level level, std::string_view line)
{
    // This comes before the verbosity test, so a sink receives debug lines even when the log is
    // not verbose.
    if (redirection)
        return redirection(level, line);
    if (level == Level::Debug && !isVerbose)
        return;

    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}
