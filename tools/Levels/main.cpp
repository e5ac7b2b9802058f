/*
 * Audits the whole level set, solves a single level, generates levels or draws a report, depending
 * on the command line. The option callbacks fill locals of main, and the action given to Run then
 * reads them, so parsing has to come first. An audit goes from single levels to the rules of the
 * set, and the second stage is reached only if the first finds no fault. Solving tries the
 * breadth-first search first and falls back on the quicker one when the budget runs out. Failures
 * leave the helpers as a thrown Error.
 */
#include "App/CommandLine.h"
#include "Engine/Core/Error.h"
#include "Gameplay/LevelDesign/LevelFiles.h"
#include "Levels/LevelAudit.h"
#include "Levels/LevelForge.h"
#include "Levels/LevelReport.h"
#include "Levels/LevelSolver.h"

#include <fmt/format.h>

#include <charconv>

namespace YmoGames::Mivora::Levels {

namespace {

// Each search gets this budget for itself, so a level that needs both may cost up to 8,000,000
// boards.
constexpr size_t SolverBudget = 4'000'000;

// True only if the whole text is a number: "12" passes, while "12x" stops at the x and fails, as
// does empty text. After such a partial match `value` already holds 12, so callers must heed the
// result.
bool TakeNumber(std::string_view text, auto& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

void PrintAudits(const std::filesystem::path& levelsRoot, const std::filesystem::path& solutionsRoot, bool fairness,
                 int32_t jobs)
{
    const std::vector<LevelAudit> audits = AuditLevels(levelsRoot, solutionsRoot);
    int32_t faulty = 0;
    for (const LevelAudit& audit : audits) {
        fmt::print("{:<16} {:<8} {:3} people {:3} seats {:3} moves {:5.1f} s of {:3} s\n",
                   audit.level.parent_path().filename().string() + "/" + audit.level.filename().string(),
                   NameOf(audit.difficulty), audit.people, audit.seats, audit.replay.moves, audit.replay.seconds,
                   audit.timeLimit);
        for (const std::string& fault : audit.faults)
            fmt::print("    {}\n", fault);
        // Counts levels, not faults: a level with three faults adds 1.
        faulty += audit.faults.empty() ? 0 : 1;
    }
    // Without this check an empty directory would count as zero faulty levels.
    if (audits.empty())
        throw Error("{} holds no levels", levelsRoot.string());
    if (faulty > 0)
        throw Error("{} of {} levels have faults", faulty, audits.size());
    const LevelSet set = LoadLevelSet(levelsRoot, solutionsRoot);
    std::vector<std::string> broken = CheckRules(set);
    // Fairness faults join the broken rules, so that both kinds are printed before the throw and
    // counted together in its message.
    if (fairness)
        for (std::string& fault : CheckFairness(set, jobs))
            broken.push_back(std::move(fault));
    for (const std::string& fault : broken)
        fmt::print("rule: {}\n", fault);
    if (!broken.empty())
        throw Error("{} rules are broken", broken.size());
}

// Only the solution itself goes to stdout; remarks about it go to stderr, so the output can be
// redirected into a file.
void PrintSolution(const std::filesystem::path& path)
{
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text)
        throw Error("cannot read {}", path.string());
    const LevelCfModel level = ParseLevelFile(*text, path);
    const SolverResult shortest = SolveLevel(level, SolverBudget);
    if (shortest.solution) {
        fmt::print(stderr, "{} moves, the fewest there can be\n", shortest.solution->moves.size());
        fmt::print("{}", shortest.solution->Dump());
        return;
    }
    // No solution together with `isShortest` means that the search ran out of boards, not of
    // budget, which proves that there is none.
    if (shortest.isShortest)
        throw Error("{}: there is no solution", path.string());
    fmt::print(stderr, "no solution within {} moves\n", shortest.movesSearched);
    // Failure here proves nothing about the level, hence the message names the number of boards
    // instead of calling it unsolvable.
    const std::optional<LevelSolution> any = FindAnySolution(level, SolverBudget);
    if (!any)
        throw Error("{}: no solution found among {} boards", path.string(), SolverBudget);
    fmt::print(stderr, "{} moves, perhaps not the fewest\n", any->moves.size());
    fmt::print("{}", any->Dump());
}

}

}

int main(int argc, char** argv)
{
    using namespace YmoGames::Mivora;

    CommandLine commandLine("mivora-levels", "[LEVEL.json]",
                            "Checks every level, its solution and the rules of the whole set; given a level, prints a "
                            "shortest solution. --generate makes levels, --report draws the set.");
    std::filesystem::path levelsRoot = std::filesystem::path(MIVORA_SOURCE_DIR) / "assets/levels";
    std::filesystem::path solutionsRoot = std::filesystem::path(MIVORA_SOURCE_DIR) / "tests/solutions";
    std::filesystem::path reportDir;
    bool generate = false;
    bool fairness = false;
    Levels::ForgeRange range;
    // The path callbacks assign first and then test what was assigned, so an empty argument yields
    // false.
    commandLine.AddOption("--levels", "DIR", "where the level files are",
                          [&](std::string_view path) { return !(levelsRoot = path).empty(); });
    commandLine.AddOption("--solutions", "DIR", "where their solutions are",
                          [&](std::string_view path) { return !(solutionsRoot = path).empty(); });
    commandLine.AddFlag("--generate", "makes the levels of the range and the challenge levels, with solutions",
                        generate);
    commandLine.AddFlag("--fair", "also plays 20 random drags on every level and searches for a win from there",
                        fairness);
    commandLine.AddOption("--seed", "N", "the seed of --generate; the same seed makes the same levels",
                          [&](std::string_view text) { return Levels::TakeNumber(text, range.seed); });
    commandLine.AddOption("--from", "N", "the first campaign level that --generate makes (21)",
                          [&](std::string_view text) { return Levels::TakeNumber(text, range.firstCampaign); });
    commandLine.AddOption("--to", "N", "the last campaign level that --generate makes (600)",
                          [&](std::string_view text) { return Levels::TakeNumber(text, range.lastCampaign); });
    commandLine.AddOption("--challenges", "N", "how many challenge levels --generate makes (10)",
                          [&](std::string_view text) { return Levels::TakeNumber(text, range.challenges); });
    // The extra test turns down 0, which parses as a number but would leave no thread to work.
    commandLine.AddOption("--jobs", "N", "threads for --generate and --fair (8)", [&](std::string_view text) {
        return Levels::TakeNumber(text, range.jobs) && range.jobs > 0;
    });
    commandLine.AddOption("--report", "DIR", "draws a chart of moves against level number and a contact sheet there",
                          [&](std::string_view path) { return !(reportDir = path).empty(); });
    return commandLine.Run({argv, argv + argc}, [&] {
        if (generate) {
            // Generation comes before the audit and the report, so both cover the new levels. A
            // fault found by the audit throws and so prevents the report.
            Levels::ForgeAll(range, levelsRoot, solutionsRoot);
            Levels::PrintAudits(levelsRoot, solutionsRoot, false, range.jobs);
        }
        if (!reportDir.empty())
            Levels::WriteReport(levelsRoot, solutionsRoot, reportDir);
        // Generating has audited already, and a report alone asks for no audit.
        if (generate || !reportDir.empty())
            return;
        if (commandLine.Operand().empty())
            Levels::PrintAudits(levelsRoot, solutionsRoot, fairness, range.jobs);
        else
            Levels::PrintSolution(commandLine.Operand());
    });
}
