/*
 * Starts a program with its standard output and error joined in one pipe, and reads that pipe to
 * follow it. Waiting for a line, idling and waiting for the exit all drain the pipe, so output
 * taken by one is gone for the next. The process id is shared state: once the child has been
 * waited for it becomes -1, and terminating again does nothing. A separate function reads this
 * process's own memory figures from /proc.
 */
#include "Bench/Process.h"

#include "Engine/Core/Error.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace YmoGames::Mivora::Bench {

namespace {

// A changed name replaces the inherited entry: with DISPLAY set to :90, an inherited DISPLAY=:0 is
// left out and DISPLAY=:90 added.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!changes.contains(std::string(text.substr(0, text.find('=')))))
            entries.emplace_back(text);
    }
    for (const auto& [name, value] : changes)
        entries.push_back(fmt::format("{}={}", name, value));
    return entries;
}

// The pointers lead into the strings, which must stay alive and unchanged while they are used. The
// closing null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}

Process::Process(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment)
{
    int pipe[2];
    // Close-on-exec keeps both ends out of other children; the copies that dup2 makes stay open in
    // this one.
    if (pipe2(pipe, O_CLOEXEC) != 0)
        throw Error("cannot make a pipe");

    std::vector<std::string> argumentTexts{program.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts = EnvironmentWith(environment);
    const auto argv = Pointers(argumentTexts);
    const auto envp = Pointers(environmentTexts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    _start = SteadyClock::now();
    const int failure = posix_spawn(&_id, argumentTexts.front().c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end stayed open, reading would never meet the end of the
    // output.
    close(pipe[1]);
    _errors = pipe[0];
    // The destructor does not run when a constructor throws, so the pipe is closed here.
    if (failure != 0) {
        close(_errors);
        throw Error("cannot start {}", program.string());
    }
}

Process::~Process()
{
    Terminate();
    close(_errors);
}

// Gives the first whole line that contains the text, with the time it was taken from the buffer;
// lines before it are dropped, later ones stay buffered. Returns nothing on timeout or when the
// output ends.
std::optional<Process::Line> Process::WaitForLine(std::string_view text, std::chrono::seconds patience)
{
    const auto deadline = SteadyClock::now() + patience;
    for (;;) {
        // A line may have come with the one before it.
        for (size_t end; (end = _pending.find('\n')) != std::string::npos;) {
            Line line{_pending.substr(0, end), SteadyClock::now()};
            _pending.erase(0, end + 1);
            if (line.text.find(text) != std::string::npos)
                return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd waiting{.fd = _errors, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(_errors, buffer, sizeof buffer);
        if (count <= 0)
            return std::nullopt;
        _pending.append(buffer, static_cast<size_t>(count));
    }
}

void Process::Idle(std::chrono::duration<double> time)
{
    const auto deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(time);
    for (auto left = deadline - SteadyClock::now(); left.count() > 0; left = deadline - SteadyClock::now()) {
        pollfd waiting{.fd = _errors, .events = POLLIN, .revents = 0};
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
        // Rounded up, since a remainder under a millisecond would become a zero wait and spin.
        if (poll(&waiting, 1, static_cast<int>(milliseconds) + 1) <= 0)
            continue;
        char buffer[4096];
        // Once the output has ended, poll returns at once; sleeping avoids a busy loop.
        if (read(_errors, buffer, sizeof buffer) <= 0)
            std::this_thread::sleep_until(deadline);
    }
    _pending.clear();
}

std::chrono::duration<double> Process::ProcessorTime() const
{
    std::ifstream stat(fmt::format("/proc/{}/stat", _id));
    std::string line;
    std::getline(stat, line);
    // The name in brackets may hold spaces; the fields that follow it are counted from its end.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long long user = 0;
    long long system = 0;
    // The state after the name is field 3, user time 14 and system time 15, both in ticks: 250 at
    // 100 a second make 2.5 s.
    for (int number = 3; fields >> field; ++number) {
        if (number == 14)
            user = std::stoll(field);
        else if (number == 15) {
            system = std::stoll(field);
            break;
        }
    }
    return std::chrono::duration<double>(static_cast<double>(user + system)
                                         / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

// Gives the exit code, or -1 when a signal ended the child or it was already waited for.
int Process::WaitForExit()
{
    // What it still writes must be read, or it would wait for room in the pipe.
    char buffer[4096];
    while (read(_errors, buffer, sizeof buffer) > 0) {
    }
    int status = 0;
    if (_id < 0 || waitpid(_id, &status, 0) != _id)
        return -1;
    _id = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::Terminate()
{
    // Calling kill with -1 would signal every process that this one may reach.
    if (_id < 0)
        return;
    kill(_id, SIGTERM);
    int status = 0;
    // Forces the end after about five seconds; waitpid also reaps the child, so no zombie stays.
    for (int tries = 0; waitpid(_id, &status, WNOHANG) == 0; ++tries) {
        if (tries == 100)
            kill(_id, SIGKILL);
        usleep(50'000);
    }
    _id = -1;
}

int64_t StatusKilobytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon makes the name match whole; stoll skips the blanks and stops before the unit,
        // so "RssAnon: 2048 kB" gives 2048.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stoll(line.substr(field.size() + 1));
    }
    throw Error("/proc/self/status has no {}", field);
}

}
