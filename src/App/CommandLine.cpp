/*
 * Turns a program's argument list into option values, one operand and an exit status. Options live
 * in one list, which Parse searches and PrintHelp prints. Run is the entry point: it parses
 * everything first, then prints help or the version or calls the program, and turns exceptions
 * into one line and a status. Options therefore have to be added before Run.
 */
#include "App/CommandLine.h"

#include "Engine/Core/Error.h"

#include <algorithm>

namespace YmoGames::Mivora {

namespace {

constexpr int FailureStatus = 1;
constexpr int UsageStatus = 2;

}

CommandLine::CommandLine(std::string program, std::string operand, std::string summary)
    : _program(std::move(program))
    , _operandName(std::move(operand))
    , _summary(std::move(summary))
{
    AddFlag("--help", "show this text", _wantsHelp);
    AddFlag("--version", "show the version", _wantsVersion);
}

// A flag is an option with an empty value name, so Parse hands the callback the flag's own text,
// which it ignores. The callback keeps a reference, so the bool must outlive its use by Parse.
void CommandLine::AddFlag(std::string name, std::string help, bool& flag)
{
    AddOption(std::move(name), "", std::move(help), [&flag](std::string_view) { return flag = true; });
}

void CommandLine::AddOption(std::string name, std::string valueName, std::string help, Taker take)
{
    _options.push_back({std::move(name), std::move(valueName), std::move(help), std::move(take)});
}

int CommandLine::Run(std::span<char*> arguments, const std::function<void()>& program)
{
    // The status starts as a usage error and changes once Parse returns, so the handler can tell
    // bad arguments (2, with the hint) from a failing program (1).
    int status = UsageStatus;
    try {
        // Skips the program's own name, so the span must hold at least one entry.
        Parse(std::vector<std::string_view>(arguments.begin() + 1, arguments.end()));
        status = FailureStatus;
        if (_wantsHelp)
            PrintHelp();
        else if (_wantsVersion)
            fmt::print("{} {}\n", _program, MIVORA_VERSION);
        else
            program();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}{}\n", _program, error.what(), status == UsageStatus ? " (see --help)" : "");
        return status;
    }
}

void CommandLine::Parse(std::span<const std::string_view> arguments)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone "-" counts as an operand, not an option.
        if (!argument.starts_with('-') || argument == "-") {
            if (_operandName.empty() || !_operand.empty())
                throw Error("unexpected argument \"{}\"", argument);
            _operand = argument;
            continue;
        }

        const auto option = std::ranges::find(_options, argument, &Option::name);
        if (option == _options.end())
            throw Error("unknown option {}", argument);
        const bool takesValue = !option->valueName.empty();
        // The next argument is taken as the value whatever it looks like: in "--size --help",
        // "--help" is the value of "--size". The increment also makes the loop step past it.
        if (takesValue && ++i == arguments.size())
            throw Error("{} needs a value, {}", argument, option->valueName);
        if (!option->take(arguments[i]))
            throw Error("{} takes {}, not \"{}\"", argument, option->valueName, arguments[i]);
    }
}

void CommandLine::PrintHelp() const
{
    fmt::print("Usage: {} [OPTION]... {}\n{}\n\n", _program, _operandName, _summary);
    for (const Option& option : _options)
        fmt::print("  {:<22}{}\n", option.name + ' ' + option.valueName, option.help);
}

}
