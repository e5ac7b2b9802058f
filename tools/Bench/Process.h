#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace YmoGames::Mivora::Bench {

using SteadyClock = std::chrono::steady_clock;

// Another program, started from here, whose standard output and error are read line by line as they come, each line
// with the time at which it came. Ending the object ends the program.
class Process {
public:
    Process(const std::filesystem::path& program, const std::vector<std::string>& arguments,
            const std::map<std::string, std::string>& environment);
    ~Process();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return _id; }
    // The moment just before the program was started.
    SteadyClock::time_point StartTime() const { return _start; }

    struct Line {
        std::string text;
        SteadyClock::time_point time;
    };

    // Reads until a line that holds the text comes; nothing when the program ends first or the time runs out.
    std::optional<Line> WaitForLine(std::string_view text, std::chrono::seconds patience);

    // Waits for the program to end by itself, and returns its status.
    int WaitForExit();

    // Reads and forgets what the program writes for this long, so that it never waits for its reader.
    void Idle(std::chrono::duration<double> time);

    // Processor time that the program has used so far, over all its threads.
    std::chrono::duration<double> ProcessorTime() const;

    // Asks the program to end, as closing its window would, and waits for it.
    void Terminate();

private:
    pid_t _id = -1;
    int _errors = -1;
    SteadyClock::time_point _start;
    std::string _pending;
};

// The value in kilobytes of a line such as "VmHWM:  1234 kB" of /proc/self/status.
int64_t StatusKilobytes(std::string_view field);

}
