#pragma once

#include <filesystem>

namespace YmoGames::Mivora::Bench {

struct MemoryFigures {
    // In megabytes.
    double anonymous = 0;
    double peakResident = 0;
    int mostDrawCalls = 0;
    int levels = 0;
};

// Plays the levels with their stored solutions, by pointer, from the home screen and back, drawing some of the frames
// and every frame of the first level's celebration, then prints what memory the process holds.
void PlayLevels(int levels);

// Runs PlayLevels in a process of its own, started from the program given, and reads its figures.
MemoryFigures MeasureMemory(const std::filesystem::path& self, int levels);

}
