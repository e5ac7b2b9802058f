/*
 * Formats measured figures and their limits as aligned text and tells whether all limits are kept.
 */
#include "Bench/Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace YmoGames::Mivora::Bench {

namespace {

// Decimals follow the unit: 0.3 with "s" gives "0.30 s", 16.7 with "ms" gives "16.7 ms", and 60
// without a unit gives "60".
std::string Amount(double value, std::string_view unit)
{
    const int decimals = unit == "s" || unit == "%" ? 2 : unit == "ms" ? 1 : 0;
    return unit.empty() ? fmt::format("{:.0f}", value) : fmt::format("{:.{}f} {}", value, decimals, unit);
}

}

void Table::Print() const
{
    // The first column is as wide as the longest name.
    size_t width = 0;
    for (const Row& row : _rows)
        width = std::max(width, row.what.size());
    fmt::print("\n{:<{}}  {:>10}  {:>10}\n", "", width, "measured", "at most");
    for (const Row& row : _rows) {
        const std::string measured = row.measured ? Amount(*row.measured, row.unit) : "-";
        const std::string verdict = !row.measured ? "not measured" : IsMet(row) ? "met" : "OVER";
        fmt::print("{:<{}}  {:>10}  {:>10}  {}{}\n", row.what, width, measured, Amount(row.limit, row.unit), verdict,
                   row.note.empty() ? "" : " (" + row.note + ")");
    }
}

bool Table::AllMet() const
{
    // A row without a measured value counts as not met, while a table without rows counts as met.
    return std::ranges::all_of(_rows, IsMet);
}

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return fmt::format("{} {} {}", one, five, fifteen);
}

}
