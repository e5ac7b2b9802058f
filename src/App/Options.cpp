/*
 * Describes the game's command-line options and writes their values straight into an Options
 * object. The callbacks keep references to that object, so it must stay in place until parsing is
 * over.
 */
#include "App/Options.h"

#include "Engine/Core/Strings.h"

namespace YmoGames::Mivora {

namespace {

constexpr int ShortestSide = 100;
constexpr int LongestSide = 8192;

// Both limits are inclusive. A side that cannot be read becomes 0, so "800x600" passes while
// "800xabc" gives 800x0, which the clamp would change to 800x100; the two differ and the text is
// refused.
std::optional<PixelSize> ParseSize(std::string_view text)
{
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const PixelSize size(ParseNumber<int>(text.substr(0, cross)).value_or(0),
                         ParseNumber<int>(text.substr(cross + 1)).value_or(0));
    return size == glm::clamp(size, ShortestSide, LongestSide) ? std::optional(size) : std::nullopt;
}

CommandLine::Taker IntoFolder(std::filesystem::path& folder)
{
    // Assigns first and then tests the result, so an empty value is refused but has already
    // replaced the default.
    return [&folder](std::string_view value) { return !(folder = value).empty(); };
}

}

void Options::AddTo(CommandLine& commandLine)
{
    commandLine.AddOption("--size", "WxH",
                          "the window's size, 100 to 8192 each way (default: portrait, fitted to the display)",
                          [this](std::string_view value) { return (size = ParseSize(value)).has_value(); });
    commandLine.AddFlag("--fullscreen", "fill the display", isFullscreen);
    commandLine.AddFlag("--verbose", "log what the game and its services do", isVerbose);
    commandLine.AddOption("--data-dir", "DIR", "the saved game (default: $XDG_DATA_HOME/mivora)",
                          IntoFolder(folders.data));
    commandLine.AddOption("--services-dir", "DIR",
                          "cloud copy, remote settings, events (default: $XDG_DATA_HOME/mivora-services)",
                          IntoFolder(folders.services));
    commandLine.AddOption("--config-dir", "DIR", "settings.json (default: $XDG_CONFIG_HOME/mivora)",
                          IntoFolder(folders.config));
}

}
