/*
 * Reads the stored levels with their solutions, checks them and draws them. LoadLevelSet gathers
 * both into a LevelSet, which the other public functions work on; a level that cannot be read is
 * set down by name, and CheckRules reports it as a fault. CheckFairness spreads its searches over
 * threads, while the rest runs in one. WriteReport puts a chart and sheets of small boards into a
 * folder as SVG text and prints a summary table.
 */
#include "Levels/LevelReport.h"

#include "Gameplay/LevelDesign/LevelFiles.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Gameplay/Rules/SeatCells.h"
#include "Levels/LevelAudit.h"
#include "Levels/LevelForge.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <regex>
#include <thread>

namespace YmoGames::Mivora::Levels {

namespace {

constexpr int32_t SheetColumns = 10;
constexpr int32_t LevelsPerSheet = 100;
// In SVG units: a tile is 150 wide and gets 20 more in height for its label.
constexpr float Tile = 150;
constexpr float ChartWidth = 1500;
constexpr float ChartHeight = 600;
constexpr float ChartMargin = 60;

// The colours of the board as the game shows them, lighter for the small pictures.
constexpr std::array<std::string_view, 13> Swatches{"#9A9A9A", "#45C745", "#34D1E0", "#E04FD8", "#F5D431",
                                                    "#EF4B4B", "#9B5A3C", "#A6E22E", "#3F6CF0", "#5B2BA0",
                                                    "#FF9A1F", "#2A2A2A", "#7A5A44"};
// Indexed by the value of difficultLevel, as Swatches is by the type of a seat, so both have to
// follow the order of their enums.
constexpr std::array<std::string_view, 3> DifficultyInk{"#4CC938", "#FF9A1F", "#9B4DF0"};

// Needs both files: a missing or malformed level or solution gives nullopt, which LoadLevelSet
// records as unreadable. The name is made of folder and file, such as campaign/0007.json.
std::optional<LevelFacts> ReadFacts(const std::filesystem::path& level, const std::filesystem::path& solution)
{
    const std::optional<std::string> text = ReadTextFile(level);
    const std::optional<std::string> moves = ReadTextFile(solution);
    const std::optional<LevelRemoteModel> json = text ? LevelRemoteModel::Parse(*text) : std::nullopt;
    const std::optional<LevelSolution> parsed = moves ? LevelSolution::Parse(*moves) : std::nullopt;
    if (!json || !parsed)
        return std::nullopt;
    LevelCfModel model = json->ToModel();
    model.GenListPosLink();
    return GatherFacts(level.parent_path().filename().string() + "/" + level.filename().string(), model, *parsed);
}

// One board in a square of `size`, its top left at (x, y): cells, holes, blocks with their backs drawn heavy, and the
// queues as bars on the edges.
std::string DrawBoard(const LevelFacts& facts, float x, float y, float size)
{
    const LevelCfModel& level = facts.level;
    // Two columns are added to the width to make room for the queues. With a size of 134 and a
    // board of 5 by 7, a cell is 134 / 7 = 19.1, and the board starts one cell in from the left.
    const float cell = size / static_cast<float>(std::max(level.mapSizeW + 2, level.mapSizeH));
    const float left = x + (size - cell * static_cast<float>(level.mapSizeW)) / 2;
    const float top = y + (size - cell * static_cast<float>(level.mapSizeH)) / 2;
    std::string svg;
    for (int32_t c = 0; c < level.CellCount(); ++c) {
        const int32_t column = c % level.mapSizeW;
        const int32_t row = c / level.mapSizeW;
        const float cx = left + cell * static_cast<float>(column);
        const float cy = top + cell * static_cast<float>(row);
        // A hole takes the background colour of the sheet, so it reads as a gap. The unit taken
        // off each side leaves a thin line between cells.
        svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"/>)", cx, cy,
                           cell - 1, cell - 1, level.listMapPos[static_cast<size_t>(c)].active ? "#6B4A8A" : "#2B1B4E");
    }
    for (const SeatObjectCfModel& seat : level.listSeatObject) {
        const bool down = seat.RunsDownRows();
        // Starting 1.5 in and being 4 shorter, a block keeps 1.5 clear at both ends, because the
        // cell under it is itself drawn one unit short.
        const float bx = left + cell * static_cast<float>(seat.posX) + 1.5f;
        const float by = top + cell * static_cast<float>(seat.posY) + 1.5f;
        const float bw = cell * static_cast<float>(down ? 1 : seat.sizeW) - 4;
        const float bh = cell * static_cast<float>(down ? seat.sizeW : 1) - 4;
        svg += fmt::format(
            R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="2" fill="{}" stroke="#FFF4DC" stroke-opacity="0.5"/>)",
            bx, by, bw, bh, Swatches[static_cast<size_t>(seat.type)]);
        if (seat.IsBox())
            continue;
        // The back of a seat stands opposite its facing.
        const float t = cell * 0.22f;
        const auto [rx, ry, rw, rh] = [&]() -> std::array<float, 4> {
            switch (seat.direct) {
            case SeatDirect::Up: return {bx, by + bh - t, bw, t};
            case SeatDirect::Down: return {bx, by, bw, t};
            case SeatDirect::Right: return {bx, by, t, bh};
            default: return {bx + bw - t, by, t, bh};
            }
        }();
        svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="#000" opacity="0.45"/>)",
                           rx, ry, rw, rh);
    }
    const LevelCfModel copy = level.Copy();
    for (int32_t gate = 0; gate < LevelCfModel::GateCount; ++gate) {
        const auto people = std::ranges::count_if(level.listUserObject, [&](const auto& u) { return u.gate == gate; });
        if (people == 0)
            continue;
        const float gy = top + cell * (static_cast<float>(copy.GateRow(gate)) + 0.5f);
        // Each bar is half a cell wide and stands 0.2 of a cell off the board: the left one runs
        // from 0.7 to 0.2 before the edge. Both fit in the spare column on their side.
        const float gx =
            copy.IsLeftGate(gate) ? left - cell * 0.7f : left + cell * (static_cast<float>(level.mapSizeW) + 0.2f);
        svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="2" fill="#FFF4DC"/>)", gx,
                           gy - cell * 0.35f, cell * 0.5f, cell * 0.7f);
        svg += fmt::format(
            R"(<text x="{:.1f}" y="{:.1f}" font-size="{:.0f}" text-anchor="middle" fill="#4A2B2B">{}</text>)",
            gx + cell * 0.25f, gy + cell * 0.2f, cell * 0.45f, people);
    }
    return svg;
}

std::string Label(const LevelFacts& facts)
{
    // LoadLevelSet gives a number to campaign levels alone; sub-level 2 of challenge 3 shows as
    // C3-2.
    const std::string name =
        facts.number > 0 ? fmt::format("{}", facts.number) : fmt::format("C{}-{}", facts.challenge, facts.subLevel);
    return fmt::format("{} · {} moves · {} s", name, facts.Moves(), facts.level.timeLimit);
}

void WriteSheet(const std::vector<const LevelFacts*>& levels, const std::filesystem::path& path)
{
    // Rounds up: 23 levels need (23 + 9) / 10 = 3 rows.
    const int32_t rows = (static_cast<int32_t>(levels.size()) + SheetColumns - 1) / SheetColumns;
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
                    Tile * SheetColumns, (Tile + 20) * static_cast<float>(rows));
    svg += R"(<rect width="100%" height="100%" fill="#2B1B4E"/>)";
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto place = static_cast<int32_t>(i);
        const int32_t row = place / SheetColumns;
        const float x = Tile * static_cast<float>(place % SheetColumns);
        const float y = (Tile + 20) * static_cast<float>(row);
        svg += DrawBoard(*levels[i], x + 8, y + 20, Tile - 16);
        // The label sits on the colour of the level's difficulty.
        svg += fmt::format(R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="17" rx="8" fill="{}"/>)", x + 6, y + 2,
                           Tile - 12, DifficultyInk[static_cast<size_t>(levels[i]->level.difficultLevel)]);
        svg += fmt::format(
            R"(<text x="{:.1f}" y="{:.1f}" font-size="13" font-family="sans-serif" text-anchor="middle" fill="#FFFFFF">{}</text>)",
            x + Tile / 2, y + 15, Label(*levels[i]));
    }
    std::ofstream(path) << svg << "</svg>\n";
}

void WriteChart(const LevelSet& set, const std::filesystem::path& path)
{
    const float plotW = ChartWidth - 2 * ChartMargin;
    const float plotH = ChartHeight - 2 * ChartMargin;
    // Level 1 falls at 60 and level 600 at 1440. In py, 0 moves lie at 540 and 70 at 60, since y
    // grows downward in SVG; a longer solution would be drawn above the top line.
    const auto px = [&](float level) { return ChartMargin + plotW * (level - 1) / 599; };
    const auto py = [&](float moves) { return ChartHeight - ChartMargin - plotH * moves / 70; };
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" font-family="sans-serif">)",
        ChartWidth, ChartHeight);
    svg += R"(<rect width="100%" height="100%" fill="#FFF4DC"/>)";
    for (int32_t moves = 0; moves <= 70; moves += 10)
        svg += fmt::format(
            R"(<line x1="{0}" x2="{1}" y1="{2:.1f}" y2="{2:.1f}" stroke="#E2D2B0"/><text x="{3}" y="{4:.1f}" font-size="14" text-anchor="end" fill="#4A2B2B">{5}</text>)",
            ChartMargin, ChartWidth - ChartMargin, py(static_cast<float>(moves)), ChartMargin - 8,
            py(static_cast<float>(moves)) + 5, moves);
    for (int32_t level = 0; level <= 600; level += 50)
        svg +=
            fmt::format(R"(<text x="{:.1f}" y="{:.1f}" font-size="14" text-anchor="middle" fill="#4A2B2B">{}</text>)",
                        px(static_cast<float>(std::max(level, 1))), ChartHeight - ChartMargin + 22, level);
    svg += fmt::format(
        R"(<text x="{}" y="30" font-size="20" fill="#4A2B2B">Moves of each stored solution: normal green, hard orange, hardest purple, challenges as rings; the line is the median of the normal levels within 30</text>)",
        ChartMargin);
    for (const LevelFacts& f : set.campaign)
        svg +=
            fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="3.2" fill="{}"/>)", px(static_cast<float>(f.number)),
                        py(static_cast<float>(f.Moves())), DifficultyInk[static_cast<size_t>(f.level.difficultLevel)]);
    // A challenge has no campaign number, so its ring stands at the level where it opens.
    for (const LevelFacts& f : set.challenges)
        svg += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="5" fill="none" stroke="#D6334B" stroke-width="2"/>)",
                           px(static_cast<float>(f.beside)), py(static_cast<float>(f.Moves())));
    // The running median, drawn a segment at a time.
    std::optional<std::pair<float, float>> last;
    for (size_t i = 0; i < set.campaign.size(); ++i) {
        std::vector<int32_t> around;
        // The window reaches 30 places to each side and is cut off at both ends; the test i > 30
        // keeps the unsigned subtraction from wrapping. Hard levels get a point on the line too,
        // but only normal ones enter the median.
        for (size_t j = i > 30 ? i - 30 : 0; j < std::min(set.campaign.size(), i + 31); ++j)
            if (set.campaign[j].level.difficultLevel == DifficultLevel::Normal)
                around.push_back(set.campaign[j].Moves());
        if (around.empty())
            continue;
        // Puts the middle value in its place without a full sort. With an even count it is the
        // upper of the two: 10, 12, 14 and 16 give 14.
        std::ranges::nth_element(around, around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2));
        const std::pair point{px(static_cast<float>(set.campaign[i].number)),
                              py(static_cast<float>(around[around.size() / 2]))};
        // The first point has nothing to join to. Where a window holds no normal level, the next
        // segment spans the gap.
        if (last)
            svg += fmt::format(
                R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="#2B1B4E" stroke-width="2.5"/>)",
                last->first, last->second, point.first, point.second);
        last = point;
    }
    std::ofstream(path) << svg << "</svg>\n";
}

// A table a hundred levels a row: the median moves of each difficulty, the most, and how many have a knot and a
// release.
void PrintSummary(const LevelSet& set)
{
    fmt::print("levels     normal  hard  hardest  most  knot and release\n");
    for (int32_t hundred = 0; hundred * 100 < std::ssize(set.campaign); ++hundred) {
        std::array<std::vector<int32_t>, 3> moves;
        int32_t most = 0;
        int32_t rhythm = 0;
        int32_t count = 0;
        for (const LevelFacts& f : set.campaign) {
            // Numbers start at 1, so level 100 still belongs to row 0 and 101 opens row 1.
            if ((f.number - 1) / 100 != hundred)
                continue;
            moves[static_cast<size_t>(f.level.difficultLevel)].push_back(f.Moves());
            most = std::max(most, f.Moves());
            rhythm += f.HasKnot() && f.HasRelease() ? 1 : 0;
            ++count;
        }
        // The end of a row comes from the count, so 40 levels in the second hundred print as 101
        // to 140.
        fmt::print("{:3} to {:3} {:6.1f} {:5.1f} {:8.1f} {:5} {:8}/{}\n", hundred * 100 + 1, hundred * 100 + count,
                   Median(moves[0]), Median(moves[1]), Median(moves[2]), most, rhythm, count);
    }
    for (const LevelFacts& f : set.challenges)
        fmt::print("challenge {:2}-{} beside level {:3}: {:2} moves, {}\n", f.challenge, f.subLevel, f.beside,
                   f.Moves(), NameOf(f.level.difficultLevel));
}

}

LevelSet LoadLevelSet(const std::filesystem::path& levelsRoot, const std::filesystem::path& solutionsRoot)
{
    LevelSet set;
    // Stops at the first number without a level file, so whatever stands after a gap is not
    // loaded. A file that exists but cannot be read is noted, and the count goes on.
    for (int32_t number = 1;; ++number) {
        const std::string name = fmt::format("campaign/{:04}.json", number);
        if (!std::filesystem::exists(levelsRoot / name))
            break;
        std::optional<LevelFacts> facts = ReadFacts(levelsRoot / name, solutionsRoot / name);
        if (!facts) {
            set.unreadable.push_back(name);
            continue;
        }
        facts->number = number;
        set.campaign.push_back(std::move(*facts));
    }
    const std::regex pattern(R"((\d{2})-(\d+)\.json)");
    std::vector<std::filesystem::path> files;
    // directory_iterator throws on a folder that is not there, so a set without challenges has to
    // be caught first.
    if (std::filesystem::is_directory(levelsRoot / "challenge"))
        for (const auto& entry : std::filesystem::directory_iterator(levelsRoot / "challenge"))
            files.push_back(entry.path());
    // A folder is listed in no set order, and sorting makes it the same on each run. It goes by
    // text, so 03-10.json comes before 03-2.json.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        std::smatch match;
        const std::string name = file.filename().string();
        // Files with other names are passed over without a note; 03-2.json gives challenge 3,
        // sub-level 2.
        if (!std::regex_match(name, match, pattern))
            continue;
        std::optional<LevelFacts> facts = ReadFacts(file, solutionsRoot / "challenge" / name);
        if (!facts) {
            set.unreadable.push_back("challenge/" + name);
            continue;
        }
        facts->challenge = std::stoi(match[1].str());
        facts->subLevel = std::stoi(match[2].str());
        facts->beside = ChallengeOpensAt(facts->challenge);
        set.challenges.push_back(std::move(*facts));
    }
    return set;
}

std::vector<std::string> CheckRules(const LevelSet& set, int32_t from)
{
    std::vector<std::string> faults;
    std::ranges::transform(set.unreadable, std::back_inserter(faults),
                           [](const std::string& name) { return name + ": no level with a solution"; });
    // A number of 0 marks a challenge, which is checked whatever `from` says, while campaign
    // levels below `from` are left out. CheckCampaign further down still gets the whole set.
    for (const auto* list : {&set.campaign, &set.challenges})
        for (const LevelFacts& f : *list)
            if (f.number == 0 || f.number >= from)
                for (const std::string& fault : CheckLevel(f))
                    faults.push_back(f.name + ": " + fault);
    for (std::string& fault : CheckCampaign(set.campaign, set.challenges))
        faults.push_back(std::move(fault));
    return faults;
}

std::vector<std::string> CheckFairness(const LevelSet& set, int32_t jobs)
{
    std::vector<const LevelFacts*> levels;
    for (const auto* list : {&set.campaign, &set.challenges})
        for (const LevelFacts& f : *list)
            levels.push_back(&f);
    std::vector<std::string> faults;
    std::mutex lock;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one thread, so no level is searched twice. A
        // thread ends once its index is past the last level.
        for (size_t at = next++; at < levels.size(); at = next++) {
            // The second argument comes from the level's place in the list, so it does not depend
            // on the thread that takes the level or on the number of jobs.
            if (IsFair(levels[at]->level, at + 1))
                continue;
            // Guards the shared list alone; the long search above runs without the lock.
            const std::lock_guard guard(lock);
            faults.push_back(levels[at]->name + ": after 20 random drags the search finds no win");
        }
    };
    std::vector<std::jthread> threads;
    for (int32_t i = 0; i < std::max(1, jobs); ++i)
        threads.emplace_back(work);
    // Clearing joins the threads, so all faults are in before the sort, which then undoes the
    // chance order in which the threads finished.
    threads.clear();
    std::ranges::sort(faults);
    return faults;
}

std::vector<std::string> CheckRules(const std::filesystem::path& levelsRoot, const std::filesystem::path& solutionsRoot,
                                    int32_t from)
{
    return CheckRules(LoadLevelSet(levelsRoot, solutionsRoot), from);
}

void WriteReport(const std::filesystem::path& levelsRoot, const std::filesystem::path& solutionsRoot,
                 const std::filesystem::path& reportDir)
{
    const LevelSet set = LoadLevelSet(levelsRoot, solutionsRoot);
    // The streams that write the drawings do not create folders, so this has to come first.
    std::filesystem::create_directories(reportDir);
    WriteChart(set, reportDir / "moves.svg");
    // A sheet takes up to 100 levels and is named after the first place on it: sheet-001.svg, then
    // sheet-101.svg. Places count the loaded levels.
    for (size_t first = 0; first < set.campaign.size(); first += LevelsPerSheet) {
        std::vector<const LevelFacts*> levels;
        for (size_t i = first; i < std::min(set.campaign.size(), first + LevelsPerSheet); ++i)
            levels.push_back(&set.campaign[i]);
        WriteSheet(levels, reportDir / fmt::format("sheet-{:03}.svg", first + 1));
    }
    std::vector<const LevelFacts*> challenges;
    challenges.reserve(set.challenges.size());
    for (const LevelFacts& f : set.challenges)
        challenges.push_back(&f);
    if (!challenges.empty())
        WriteSheet(challenges, reportDir / "sheet-challenges.svg");
    PrintSummary(set);
    // Goes to stderr, so the table on stdout can be piped off alone.
    fmt::print(stderr, "{} levels drawn in {}\n", set.campaign.size() + set.challenges.size(), reportDir.string());
}

}
