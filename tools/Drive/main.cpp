/*
 * Reads the command line, sets up a windowless game on real files with silent audio, and feeds it
 * commands from a script or from standard input. The seed serves the monkey as well as the
 * driver's settings.
 */
#include "Drive/Commands.h"
#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Platform/Files/DiskFileStore.h"
#include "Platform/Files/FolderLock.h"

#include <fstream>
#include <iostream>

namespace YmoGames::Mivora::Drive {

namespace {

template<typename Number>
CommandLine::Taker Into(Number& target)
{
    return [&target](std::string_view value) {
        // A value that does not parse leaves the target at its default and returns false.
        const auto number = ParseNumber<Number>(value);
        target = number.value_or(target);
        return number.has_value();
    };
}

void DriveGame(const Driver::Settings& settings, const std::string& scriptPath)
{
    std::ifstream file;
    // An empty path or "-" leaves the file closed, which is what selects standard input in the
    // last line.
    if (!scriptPath.empty() && scriptPath != "-") {
        file.open(scriptPath);
        if (!file)
            throw Error("cannot read {}", scriptPath);
    }

    Log::SetVerbose(settings.options.isVerbose);
    // Declared before the driver, so that it is held until the driver is gone.
    const Platform::FolderLock lock(settings.options.folders.data);
    Assets assets(Assets::DefaultRoot());
    Platform::DiskFileStore files;
    SilentAudioOutput silence;
    Platform::Outages outages;
    Driver driver(assets, settings, {files, silence, outages});
    // Shares the outages object with the driver's surroundings, so what the monkey changes there
    // reaches the running game.
    Monkey monkey(driver, settings.seed, Mischief{outages, settings.options.folders.services});
    RunScript(driver, file.is_open() ? file : std::cin, std::cout, monkey);
}

}

}

int main(int argc, char** argv)
{
    using namespace YmoGames::Mivora;

    CommandLine commandLine("mivora-drive", "[SCRIPT]",
                            "Runs the game without a window, by commands from the script or standard input:\n"
                                + Drive::DescribeCommands());
    Drive::Driver::Settings settings;
    settings.options.AddTo(commandLine);
    commandLine.AddOption("--seed", "N", "the seed of all chance (default: 1)", Drive::Into(settings.seed));
    commandLine.AddOption("--now", "UNIX_SECONDS", "the wall clock at the start (default: noon UTC on 17 June 2026)",
                          Drive::Into(settings.now));
    // The operand is read inside the lambda, when Run calls it, because the arguments are not
    // known before Run gets them.
    return commandLine.Run({argv, argv + argc}, [&] { Drive::DriveGame(settings, commandLine.Operand()); });
}
