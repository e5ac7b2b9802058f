#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace YmoGames::Mivora {

// A program's options, from which both their parsing and their help text come.
class CommandLine {
public:
    // Says whether the value was acceptable.
    using Taker = std::function<bool(std::string_view value)>;

    // The operand names what may follow the options; it is empty where nothing may.
    CommandLine(std::string program, std::string operand, std::string summary);

    void AddFlag(std::string name, std::string help, bool& flag);
    void AddOption(std::string name, std::string valueName, std::string help, Taker take);

    // Parses the arguments and runs the program, unless they only ask for help or the version. An Error becomes one
    // line on the standard error stream. Returns the exit status.
    int Run(std::span<char*> arguments, const std::function<void()>& program);

    // Throws Error for the first argument that is wrong.
    void Parse(std::span<const std::string_view> arguments);

    const std::string& Operand() const { return _operand; }

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        Taker take;
    };

    void PrintHelp() const;

    std::string _program;
    std::string _operandName;
    std::string _summary;
    std::vector<Option> _options;
    std::string _operand;
    bool _wantsHelp = false;
    bool _wantsVersion = false;
};

}
