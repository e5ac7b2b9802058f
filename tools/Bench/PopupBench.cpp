/*
 * Opens the catalogue's popups one by one in a single session and keeps the worst frame of each
 * opening. A popup that throws an error is reported and left out of the figures. The slowest few
 * are printed at the end.
 */
#include "Bench/PopupBench.h"

#include "Bench/Session.h"
#include "Drive/PopupCatalog.h"
#include "Engine/Core/Error.h"

#include <fmt/core.h>

#include <algorithm>

namespace YmoGames::Mivora::Bench {

namespace {

// Longer than any popup's way in.
constexpr int OpeningFrames = 45;
constexpr size_t SlowestShown = 3;

}

PopupFigures MeasurePopups(PixelSize size)
{
    Session session(size, PlayerAtLevel(40));
    Drive::Driver& driver = session.GetDriver();
    WaitForTheHomeScreen(driver);
    CloseEveryPopup(driver);

    PopupFigures figures;
    std::vector<std::pair<double, std::string>> times;
    for (const auto& [name, open] : Drive::PopupCatalog()) {
        int frames = 0;
        OwnWorkFigures opening;
        try {
            // The 46th check ends the opening, as the count must pass the limit.
            opening = ReportOwnWork(name, driver, open, [&] { return ++frames > OpeningFrames; });
        } catch (const Error& error) {
            fmt::print("{:<14} not opened here: {}\n", name, error.what());
            continue;
        }
        ++figures.popups;
        times.emplace_back(opening.worstMilliseconds, name);
        // Taken over all openings, so it may belong to another popup than the worst.
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, opening.mostDrawCalls);
        if (opening.worstMilliseconds > figures.worst.worstMilliseconds) {
            figures.worst = opening;
            figures.worstPopup = name;
        }
        CloseEveryPopup(driver);
    }
    // Slowest first; equal times fall back to the name, in reverse order.
    std::ranges::sort(times, std::greater());
    fmt::print("slowest openings:");
    for (size_t i = 0; i < std::min(SlowestShown, times.size()); ++i)
        fmt::print(" {} {:.2f} ms;", times[i].second, times[i].first);
    fmt::print("\n");
    return figures;
}

}
