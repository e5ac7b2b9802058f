#include "App/CommandLine.h"
#include "Engine/Core/Error.h"
#include "Gameplay/LevelDesign/LevelFiles.h"
#include "Levels/LevelAudit.h"
#include "Levels/LevelSolver.h"

#include <fmt/format.h>

namespace YmoGames::Mivora::Levels {

namespace {

constexpr size_t SolverBudget = 4'000'000;

void PrintAudits(const std::filesystem::path& levelsRoot, const std::filesystem::path& solutionsRoot)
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
        faulty += audit.faults.empty() ? 0 : 1;
    }
    if (audits.empty())
        throw Error("{} holds no levels", levelsRoot.string());
    if (faulty > 0)
        throw Error("{} of {} levels have faults", faulty, audits.size());
}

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
    if (shortest.isShortest)
        throw Error("{}: there is no solution", path.string());
    fmt::print(stderr, "no solution within {} moves\n", shortest.movesSearched);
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
                            "Checks every level and replays its solution; given a level, prints a shortest solution.");
    std::filesystem::path levelsRoot = std::filesystem::path(MIVORA_SOURCE_DIR) / "assets/levels";
    std::filesystem::path solutionsRoot = std::filesystem::path(MIVORA_SOURCE_DIR) / "tests/solutions";
    commandLine.AddOption("--levels", "DIR", "where the level files are",
                          [&](std::string_view path) { return !(levelsRoot = path).empty(); });
    commandLine.AddOption("--solutions", "DIR", "where their solutions are",
                          [&](std::string_view path) { return !(solutionsRoot = path).empty(); });
    return commandLine.Run({argv, argv + argc}, [&] {
        if (commandLine.Operand().empty())
            Levels::PrintAudits(levelsRoot, solutionsRoot);
        else
            Levels::PrintSolution(commandLine.Operand());
    });
}
