/*
 * Runs a script of one-line commands against the driver and the monkey. RunScript cuts each line
 * into a name and the text after it, Run finds the name in the Commands table and checks the
 * arguments, and the entry's function does the work through a Call. The same table supplies the
 * help text. The first error ends the script, with its line number added.
 */
#include "Drive/Commands.h"

#include "Drive/BoardView.h"
#include "Drive/Monkey.h"
#include "Drive/Recovery.h"
#include "Engine/Core/Error.h"

#include <algorithm>
#include <iostream>

namespace YmoGames::Mivora::Drive {

namespace {

// About thirty years, which keeps every sum of times in range.
constexpr double LargestNumber = 1e9;

// What one command works with. The text is a view into the script line being run, so it must not
// be kept after the command returns.
struct Call {
    Driver& driver;
    Monkey& monkey;
    std::ostream& output;
    std::string_view text;

    // The word at this index must exist; Accepts has compared the number of words before a command
    // runs.
    double Number(size_t index = 0) const
    {
        const std::string_view word = Split(text)[index];
        const auto number = ParseNumber<double>(word);
        // Written as a negated comparison so that NaN, for which every such comparison is false,
        // is refused too.
        if (!number || !(std::abs(*number) <= LargestNumber))
            throw Error("\"{}\" is not a number in range", word);
        return *number;
    }

    // Used where time can only run forward; "clock" takes Number instead and so accepts negative
    // seconds.
    double Duration() const
    {
        if (Number() < 0)
            throw Error("a duration cannot be negative");
        return Number();
    }

    Vec2 Point() const { return {Number(0), Number(1)}; }

    // Turns the two characters of a written \b or \n into the one control character that is typed.
    std::string Keys() const { return ReplaceAll(ReplaceAll(std::string(text), "\\b", "\b"), "\\n", "\n"); }
};

// The function is a plain pointer, so the lambdas in the table can capture nothing and reach
// everything through the Call.
struct Command {
    std::string_view name;
    std::string_view parameters;
    std::string_view help;
    void (*run)(const Call&);

    // The parameter names also serve as the rule: "X Y" asks for two words, so "press 10" is
    // refused, and an empty string asks for none. TEXT and FILE.png take the rest of the line,
    // spaces included, but not an empty one.
    bool Accepts(std::string_view arguments) const
    {
        const bool takesRestOfLine = parameters == "TEXT" || parameters == "FILE.png";
        return takesRestOfLine ? !arguments.empty() : Split(arguments).size() == Split(parameters).size();
    }
};

// A new entry is enough to add a command and its help. Printed results are flushed at once, so
// that a program reading them through a pipe need not wait for the buffer to fill.
constexpr Command Commands[] = {
    {"wait", "SECONDS", "run frames", [](const Call& call) { call.driver.Wait(call.Duration()); }},
    {"tap", "NAME", "tap the topmost visible widget of that name",
     [](const Call& call) { call.driver.Tap(call.text); }},
    {"press", "X Y", "put the pointer down, in pixels from the top left",
     [](const Call& call) { call.driver.Press(call.Point()); }},
    {"move", "X Y", "move the pointer", [](const Call& call) { call.driver.Move(call.Point()); }},
    {"release", "", "lift the pointer", [](const Call& call) { call.driver.Release(); }},
    {"type", "TEXT", "type; \\b is Backspace and \\n is Enter",
     [](const Call& call) { call.driver.Type(call.Keys()); }},
    {"clock", "SECONDS", "move the wall clock", [](const Call& call) { call.driver.MoveClock(call.Number()); }},
    {"background", "", "leave the game", [](const Call& call) { call.driver.SetBackground(true); }},
    {"foreground", "", "return to it", [](const Call& call) { call.driver.SetBackground(false); }},
    {"open", "CLASS", "open that popup or lesson with the current data",
     [](const Call& call) { call.driver.Open(call.text); }},
    {"monkey", "SECONDS", "play at random, upset the clock and the services, and check the balances",
     [](const Call& call) { call.monkey.Play(call.Duration()); }},
    {"recover", "", "mend the services, and get back to a level that takes a move by pointer, or fail",
     [](const Call& call) {
         // The services are mended before the recovery starts, so that it does not have to work
         // against them.
         call.monkey.MakePeace();
         call.output << Json(Json::Members{{"recoveryTaps", Recover(call.driver)}}).Dump() << '\n' << std::flush;
     }},
    {"report", "", "print what the monkey did and what the game held as it played, as one line of JSON",
     [](const Call& call) { call.output << DescribeMonkey(call.monkey).Dump() << '\n'
                                        << std::flush; }},
    {"shot", "FILE.png", "take a picture", [](const Call& call) { call.driver.Capture().SavePng(call.text); }},
    {"dump", "", "print the popups and visible widgets as one line of JSON",
     [](const Call& call) { call.output << call.driver.Dump().Dump() << '\n'
                                        << std::flush; }},
    {"solve", "", "play the stored solution of the level in play by drags, and wait for the win",
     [](const Call& call) { Solve(call.driver); }},
    {"board", "", "print the board of the level in play as one line of JSON, or fail without one",
     [](const Call& call) {
         const auto board = DescribeBoard(call.driver);
         if (!board)
             throw Error("no board stands");
         call.output << board->Dump() << '\n' << std::flush;
     }},
};

void Run(std::string_view name, const Call& call)
{
    const auto* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands))
        throw Error("unknown command \"{}\"", name);
    // This must come before the call, because Number indexes the words without checking.
    if (!command->Accepts(call.text))
        throw Error("usage: {} {}", name, command->parameters);
    command->run(call);
}

}

void RunScript(Driver& driver, std::istream& script, std::ostream& output, Monkey& monkey)
{
    std::string rawLine;
    // Quitting is tested before the next line is read, so the rest of the script stays unread.
    // Blank lines and comments are counted too, which keeps the numbers in errors equal to those
    // in the script.
    for (int number = 1; !driver.GetRuntime().WantsToQuit() && std::getline(script, rawLine); ++number) {
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;

        // "press 10 20" gives the name "press" and the text "10 20". A word alone has no
        // whitespace after it, so substr takes the whole line and the text is empty.
        const std::string_view name = line.substr(0, line.find_first_of(Whitespace));
        try {
            Run(name, {driver, monkey, output, Trim(line.substr(name.size()))});
        } catch (const Error& error) {
            // Only Error gets the line number; other exceptions pass through unchanged.
            throw Error("line {}: {}", number, error.what());
        }
    }
}

std::string DescribeCommands()
{
    // Name and parameters are joined first and then padded to 22 characters, so that the help
    // texts line up.
    std::string description;
    for (const Command& command : Commands)
        description +=
            fmt::format("\n  {:<22}{}", fmt::format("{} {}", command.name, command.parameters), command.help);
    return description;
}

}
