#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace YmoGames::Mivora::Bench {

struct LaunchFigures {
    // Seconds from the start of the process, medians over the launches.
    double firstFrame = 0;
    double splashEnd = 0;
    int launches = 0;
};

// Starts the game binary several times in a window of its own that nobody sees, as a returning player, and times its
// first frame and the end of its splash bar from the moment the process was started.
LaunchFigures MeasureLaunch(const std::filesystem::path& game, int launches);

struct MinimisedFigures {
    // Of one core, over the time measured.
    std::optional<double> processorPercent;
    // Why there is no figure.
    std::string trouble;
};

// Starts the game binary in a window on a display of its own, minimises it once the home screen stands, and measures
// the processor time that it takes over ten seconds. Needs Xvfb and xdotool.
MinimisedFigures MeasureMinimised(const std::filesystem::path& game);

}
