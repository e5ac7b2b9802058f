/*
 * Turns levels and their stored solutions into facts, and those facts into lists of faults in
 * plain words; an empty list means that no rule is broken. GatherFacts plays a solution and
 * records what each move seats, and CheckLevel and CheckCampaign then judge the result. CheckLevel
 * looks at one level alone, while CheckCampaign compares levels by shape and by medians and shares
 * over the set. IsFair stands apart from both: it disturbs a board with random drags and searches
 * for a win from there. Boards are played through BoardPlay, where SendPeople has to run once
 * before the first move.
 */
#include "Levels/LevelRules.h"

#include "Engine/Core/Random.h"
#include "Gameplay/LevelDesign/BoardPlay.h"
#include "Levels/BeamSolver.h"
#include "Levels/LevelAudit.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace YmoGames::Mivora::Levels {

namespace {

using enum ObjectType;

// A solution of exactly 70 moves still passes; 71 is a fault.
constexpr int32_t MostMoves = 70;
// Levels below this number count neither as flat nor towards the total that the share is taken of.
constexpr int32_t RhythmFrom = 30;
constexpr float RhythmShare = 0.9f;
constexpr float FeatureShare = 0.1f;
// Both rules in CheckHardLevels start here, so an earlier hard level needs no easier one after it.
constexpr int32_t HardFrom = 15;

// Keeps only the block and the cell where each move ends. The path is dropped because it was
// recorded on the full solution's boards, and CheckLevel replays the drops with one of them
// missing.
std::vector<Drop> DropsOf(const LevelSolution& solution)
{
    std::vector<Drop> drops;
    drops.reserve(solution.moves.size());
    for (const SolutionMove& move : solution.moves)
        drops.push_back({move.seat, move.path.back()});
    return drops;
}

// True only if the last drop is the one that wins. A board won with drops left over counts as a
// failure, and so does a drop that PlayDrops turns down.
bool Wins(const LevelCfModel& level, std::span<const Drop> drops)
{
    BoardPlay board(level);
    board.SendPeople();
    // Drops are played one at a time so that the win can be tested before each of them.
    for (size_t i = 0; i < drops.size(); ++i)
        if (board.IsWon() || !PlayDrops(board, drops.subspan(i, 1)))
            return false;
    return board.IsWon();
}

// The colours that a level shows, on seats and people.
std::set<ObjectType> ColoursOf(const LevelCfModel& level)
{
    // Boxes are left out, but hidden people are counted like the others, so a colour that only a
    // hidden person has still takes part in the look-alike rule.
    std::set<ObjectType> colours;
    for (const SeatObjectCfModel& seat : level.listSeatObject)
        if (!seat.IsBox())
            colours.insert(seat.type);
    for (const UserObjectCfModel& user : level.listUserObject)
        colours.insert(user.type);
    return colours;
}

// Gate numbers index the array directly, so each must lie from 0 to GateCount - 1. Elsewhere gates
// 0 and 2 are taken as the left side, 1 and 3 as the right.
std::array<int32_t, LevelCfModel::GateCount> PeopleAtGates(const LevelCfModel& level)
{
    std::array<int32_t, LevelCfModel::GateCount> people{};
    for (const UserObjectCfModel& user : level.listUserObject)
        ++people[static_cast<size_t>(user.gate)];
    return people;
}

// The board written out, mirrored or not; colours are named in the order they are first met, so that a level with
// its colours swapped reads the same. Grey, cyan (who may sit on grey) and boxes keep their own names.
std::string Encode(const LevelCfModel& level, bool mirrored)
{
    const int32_t w = level.mapSizeW;
    // These three entries are there from the start, which is why the letter below subtracts 3.
    std::map<ObjectType, char> names{{Gray, 'G'}, {Cyan, 'C'}, {BlockBox, 'B'}};
    const auto name = [&](ObjectType type) {
        // The letter is worked out before the insertion, so the first new colour sees a size of 3
        // and gets 'a', the next sees 4 and gets 'b'. For a colour already in the map the letter
        // is thrown away and the old one returned.
        const auto [entry, isNew] = names.try_emplace(type, static_cast<char>('a' + names.size() - 3));
        return entry->second;
    };
    // The size comes first because the cells follow without row breaks: twelve open cells would
    // read the same for 3x4 and 4x3.
    std::string key = fmt::format("{}x{}:", w, level.mapSizeH);
    for (int32_t y = 0; y < level.mapSizeH; ++y)
        for (int32_t x = 0; x < w; ++x)
            key += level.listMapPos[static_cast<size_t>(mirrored ? w - 1 - x + y * w : x + y * w)].active ? '.' : '#';
    // Queues side by side, the left one first as the player sees it.
    const LevelCfModel copy = level.Copy();
    for (const bool left : {true, false}) {
        key += '|';
        for (int32_t gate = 0; gate < LevelCfModel::GateCount; ++gate) {
            // Unmirrored, the first pass takes the left gates. Mirrored, the test flips and the
            // first pass takes the right gates, which stand on the left in the mirror image.
            if (copy.IsLeftGate(gate) != (left != mirrored))
                continue;
            std::string queue;
            for (const UserObjectCfModel& user : level.listUserObject)
                if (user.gate == gate)
                    queue += name(user.type);
            // A gate is written by its row and not its number, since the number says which side it
            // is on and would differ in the mirror image. Gates without people leave no trace in
            // the key.
            if (!queue.empty())
                key += fmt::format("{}:{};", copy.GateRow(gate), queue);
        }
    }
    std::vector<std::string> blocks;
    for (const SeatObjectCfModel& seat : level.listSeatObject) {
        int32_t x = seat.posX;
        SeatDirect direct = seat.direct;
        if (mirrored) {
            // A block that runs along a row has its left end at the other side once mirrored, so
            // its width comes off too: at x 1 with width 2 on a board 6 wide it covers 1 and 2,
            // then 3 and 4, and 6 - 1 - 2 gives 3. One that runs down rows fills a single column,
            // so w - 1 - x is enough.
            x = seat.RunsDownRows() ? w - 1 - x : w - x - seat.sizeW;
            direct = direct == SeatDirect::Left  ? SeatDirect::Right
                   : direct == SeatDirect::Right ? SeatDirect::Left
                                                 : direct;
        }
        // Place, width, facing and colour make up a block here. The time limit, the difficulty and
        // whether people are hidden are not in the key, so levels that differ only in those count
        // as the same.
        blocks.push_back(fmt::format("{},{},{},{},", x, seat.posY, seat.sizeW, static_cast<int32_t>(direct))
                         + std::string(1, name(seat.type)));
    }
    // Mirroring changes the positions but not the list order, so the texts are sorted to give both
    // readings one common order.
    std::ranges::sort(blocks);
    for (const std::string& block : blocks)
        key += "|" + block;
    return key;
}

// Counts the levels that have each feature at least once; how often it comes within a level does
// not matter. With 600 levels, 59 with boxes is a fault. An empty campaign gives none, as 0 is not
// less than 0.
void CheckShares(const std::vector<LevelFacts>& campaign, std::vector<std::string>& faults)
{
    // The lambdas capture nothing, so they fit plain function pointers, and a new feature needs
    // just one more row. The name opens the fault text and has to read well before "come in only".
    const std::pair<std::string_view, bool (*)(const LevelCfModel&)> features[] = {
        {"wide blocks",
         [](const LevelCfModel& l) {
             // Boxes share the list with the seats, so the rows about seats must leave them out or
             // a box would count by its width or facing.
             return std::ranges::any_of(l.listSeatObject, [](const auto& s) { return !s.IsBox() && s.sizeW >= 3; });
         }},
        {"seats facing up",
         [](const LevelCfModel& l) {
             return std::ranges::any_of(l.listSeatObject,
                                        [](const auto& s) { return !s.IsBox() && s.direct == SeatDirect::Up; });
         }},
        {"seats facing right",
         [](const LevelCfModel& l) {
             return std::ranges::any_of(l.listSeatObject,
                                        [](const auto& s) { return !s.IsBox() && s.direct == SeatDirect::Right; });
         }},
        {"seats facing down",
         [](const LevelCfModel& l) {
             return std::ranges::any_of(l.listSeatObject,
                                        [](const auto& s) { return !s.IsBox() && s.direct == SeatDirect::Down; });
         }},
        {"seats facing left",
         [](const LevelCfModel& l) {
             return std::ranges::any_of(l.listSeatObject,
                                        [](const auto& s) { return !s.IsBox() && s.direct == SeatDirect::Left; });
         }},
        {"boxes",
         [](const LevelCfModel& l) {
             return std::ranges::any_of(l.listSeatObject, [](const auto& s) { return s.IsBox(); });
         }},
        {"holes",
         [](const LevelCfModel& l) {
             return std::ranges::any_of(l.listMapPos, [](const auto& c) { return !c.active; });
         }},
        {"hidden people",
         [](const LevelCfModel& l) {
             return std::ranges::any_of(l.listUserObject, [](const auto& u) { return u.hide; });
         }},
        {"a second gate",
         [](const LevelCfModel& l) {
             const auto people = PeopleAtGates(l);
             return (people[0] + people[2]) > 0 && (people[1] + people[3]) > 0;
         }},
    };
    for (const auto& [feature, has] : features) {
        const auto count = std::ranges::count_if(campaign, [&](const LevelFacts& f) { return has(f.level); });
        if (static_cast<float>(count) < FeatureShare * static_cast<float>(campaign.size()))
            faults.push_back(fmt::format("{} come in only {} of {} levels", feature, count, campaign.size()));
    }
}

// Checks the growth in two ways: normal levels against fixed bands, then the harder levels of each
// hundred against the normal ones of the same hundred.
void CheckMoves(const std::vector<LevelFacts>& campaign, std::vector<std::string>& faults)
{
    const auto normalMoves = [&](int32_t first, int32_t last) {
        std::vector<int32_t> moves;
        for (const LevelFacts& f : campaign)
            if (f.number >= first && f.number <= last && f.level.difficultLevel == DifficultLevel::Normal)
                moves.push_back(f.Moves());
        return moves;
    };
    const struct {
        int32_t first, last;
        // Both ends are allowed. Normal levels between the bands, such as 11 to 50, are held to no
        // fixed median.
        float least, most;
    } bands[] = {{1, 10, 0, 5}, {51, 100, 12, 20}, {301, 600, 22, 35}};
    for (const auto& band : bands) {
        const std::vector<int32_t> moves = normalMoves(band.first, band.last);
        const float median = Median(moves);
        // Median gives 0 for an empty list, which would look like a median below the band, so a
        // band without levels is skipped.
        if (!moves.empty() && (median < band.least || median > band.most))
            faults.push_back(fmt::format("the normal levels {} to {} take {} moves at the median, not {} to {}",
                                         band.first, band.last, median, band.least, band.most));
    }
    for (int32_t hundred = 0; hundred < 6; ++hundred) {
        std::array<std::vector<int32_t>, 3> moves;
        // Taking 1 off first keeps level 100 with 1 to 99; level 101 opens the next hundred.
        for (const LevelFacts& f : campaign)
            if ((f.number - 1) / 100 == hundred)
                moves[static_cast<size_t>(f.level.difficultLevel)].push_back(f.Moves());
        const float normal = Median(moves[0]);
        const std::pair<DifficultLevel, float> ratios[] = {{DifficultLevel::Hard, 1.3f},
                                                           {DifficultLevel::Hardest, 1.6f}};
        for (const auto& [difficulty, ratio] : ratios) {
            const std::vector<int32_t>& hard = moves[static_cast<size_t>(difficulty)];
            // With a normal median of 20, hard levels need about 26, so a median of 25 is a fault.
            // A hundred that lacks either kind is not judged.
            if (!hard.empty() && !moves[0].empty() && Median(hard) < ratio * normal)
                faults.push_back(fmt::format("levels {} to {}: the median {} level takes {} moves, less than {} times "
                                             "the {} of a normal one",
                                             hundred * 100 + 1, hundred * 100 + 100, NameOf(difficulty), Median(hard),
                                             ratio, normal));
        }
    }
}

// A level is flat if it lacks a knot or a release; having one of them is not enough. Of 100
// counted levels, 11 flat ones leave 89, under the share of 90, and the fault then lists all the
// flat numbers.
void CheckRhythm(const std::vector<LevelFacts>& campaign, std::vector<std::string>& faults)
{
    int32_t counted = 0;
    std::vector<int32_t> flat;
    for (const LevelFacts& f : campaign) {
        if (f.number < RhythmFrom)
            continue;
        ++counted;
        if (!f.HasKnot() || !f.HasRelease())
            flat.push_back(f.number);
    }
    if (counted > 0 && static_cast<float>(counted - std::ssize(flat)) < RhythmShare * static_cast<float>(counted))
        faults.push_back(fmt::format("{} of {} levels from {} on lack a knot or a release: {}", flat.size(), counted,
                                     RhythmFrom, fmt::join(flat, ", ")));
}

void CheckHardLevels(const std::vector<LevelFacts>& campaign, std::vector<std::string>& faults)
{
    // Compares neighbours in the list, so the campaign must be in level order. The last level has
    // no successor and is not checked.
    for (size_t i = 0; i + 1 < campaign.size(); ++i) {
        const LevelFacts& hard = campaign[i];
        const LevelFacts& next = campaign[i + 1];
        if (hard.number < HardFrom || hard.level.difficultLevel == DifficultLevel::Normal)
            continue;
        // The rest must be both normal and strictly shorter; a normal level with as many moves is
        // still a fault.
        if (next.level.difficultLevel != DifficultLevel::Normal || next.Moves() >= hard.Moves())
            faults.push_back(fmt::format("level {} is {}, but level {} after it is no easier", hard.number,
                                         NameOf(hard.level.difficultLevel), next.number));
    }
    // About one level in five is hard: between one and three in every ten.
    for (int32_t first = HardFrom; first + 9 <= static_cast<int32_t>(campaign.size()); first += 10) {
        const auto hard =
            std::count_if(campaign.begin() + first - 1, campaign.begin() + first + 9,
                          [](const LevelFacts& f) { return f.level.difficultLevel != DifficultLevel::Normal; });
        if (hard < 1 || hard > 3)
            faults.push_back(fmt::format("levels {} to {} hold {} hard ones", first, first + 9, hard));
    }
}

void CheckChallenges(const std::vector<LevelFacts>& campaign, const std::vector<LevelFacts>& challenges,
                     std::vector<std::string>& faults)
{
    // Grouping by challenge number means that no group is empty, so front() below is valid. The
    // pointers refer into `challenges`, which outlives the map.
    std::map<int32_t, std::vector<const LevelFacts*>> levels;
    for (const LevelFacts& f : challenges)
        levels[f.challenge].push_back(&f);
    if (levels.size() < 10)
        faults.push_back(fmt::format("{} challenge levels; ten or more are wanted", levels.size()));
    for (const auto& [challenge, subLevels] : levels) {
        if (subLevels.size() < 3 || subLevels.size() > 5)
            faults.push_back(
                fmt::format("challenge {} has {} sub-levels, not three to five", challenge, subLevels.size()));
        std::vector<int32_t> own;
        for (const LevelFacts* f : subLevels)
            own.push_back(f->Moves());
        // The first sub-level's place stands for the whole challenge. Beside level 100, the levels
        // from 75 to 125 are compared, hard ones included.
        const int32_t place = subLevels.front()->beside;
        std::vector<int32_t> around;
        for (const LevelFacts& f : campaign)
            if (std::abs(f.number - place) <= 25)
                around.push_back(f.Moves());
        // The challenge must be strictly longer: equal medians are a fault.
        if (!around.empty() && Median(own) <= Median(around))
            faults.push_back(fmt::format("challenge {} takes {} moves at the median, no more than the {} of the "
                                         "levels around level {}",
                                         challenge, Median(own), Median(around), place));
    }
}

}

// Takes its own copy because it sorts. For 4, 1, 3, 2 the two middle values are 2 and 3, which
// gives 2.5. Callers test for an empty list first where a 0 would mislead them.
float Median(std::vector<int32_t> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? static_cast<float>(values[middle])
                                  : static_cast<float>(values[middle - 1] + values[middle]) / 2;
}

// Counts the current run of idle moves and starts again whenever somebody sits: 0, 0, 1, 0, 0 is
// no knot, and one more 0 makes it one.
bool LevelFacts::HasKnot() const
{
    int32_t idle = 0;
    for (const int32_t count : seated) {
        idle = count == 0 ? idle + 1 : 0;
        if (idle >= 3)
            return true;
    }
    return false;
}

bool LevelFacts::HasRelease() const
{
    return std::ranges::any_of(seated, [](int32_t count) { return count >= 3; });
}

// Fills in only what the solution shows. The number, or the challenge, sub-level and place, stay 0
// until the caller sets them, and the rules depend on them.
LevelFacts GatherFacts(std::string name, const LevelCfModel& level, const LevelSolution& solution)
{
    LevelFacts facts{.name = std::move(name), .level = level, .solution = solution};
    BoardPlay board(level);
    // People who can sit before any move are seated here, so that they are not credited to the
    // first move.
    board.SendPeople();
    for (const SolutionMove& move : solution.moves) {
        const int32_t waiting = board.WaitingCount();
        // A true result from Move ends the count, so `seated` can be shorter than the solution.
        if (board.Move(move))
            break;
        board.SendPeople();
        // The drop in the number waiting is what this move seated, so SendPeople has to come
        // between the two counts.
        facts.seated.push_back(waiting - board.WaitingCount());
    }
    std::vector<std::string> faults;
    // A second, separate replay decides the win: reaching it is not enough if the replay reported
    // any fault on the way.
    const Replay replay = ReplaySolution(level.Copy(), solution, faults);
    facts.isWon = replay.isWon && faults.empty();
    facts.seconds = replay.seconds;
    return facts;
}

std::string ShapeKey(const LevelCfModel& level)
{
    // A level and its mirror image produce the same two texts in swapped order, so the smaller one
    // is the same for both.
    return std::min(Encode(level, false), Encode(level, true));
}

bool IsFair(const LevelCfModel& level, uint64_t seed, int32_t drags)
{
    Random random(seed);
    BoardPlay board(level);
    board.SendPeople();
    // Stops early once the board is won, which already counts as fair.
    for (int32_t drag = 0; drag < drags && !board.IsWon(); ++drag) {
        // The moves of all blocks go into one pool, gathered anew for each drag because the last
        // one changed the board.
        std::vector<SolutionMove> moves;
        for (int32_t seat = 0; seat < std::ssize(level.listSeatObject); ++seat)
            if (board.IsMovable(seat))
                for (SolutionMove& move : board.MovesOf(seat))
                    moves.push_back(std::move(move));
        if (moves.empty())
            break;
        board.Move(random.Pick(moves));
        board.SendPeople();
    }
    // A narrow search settles most boards at once; a wide one looks again where it failed.
    return board.IsWon() || SearchWin(board, {.width = 16, .maxMoves = 200})
        || SearchWin(board, {.width = 64, .maxMoves = 200}) || SearchWin(board, {.width = 400, .maxMoves = 200});
}

int32_t ShortestTimeLimit(int32_t moves)
{
    // Two and a half seconds a move on top of 20, with halves rounded up: 3 moves give 20 + 16 / 2
    // = 28, and 4 give 20 + 21 / 2 = 30.
    return 20 + (5 * moves + 1) / 2;
}

int32_t LongestTimeLimit(int32_t moves)
{
    return 30 + 6 * moves;
}

// Pairs are stored one way round and looked up both ways. Likeness does not carry over: red and
// yellow each pair with orange, but not with each other.
bool LookAlike(ObjectType a, ObjectType b)
{
    static const std::set<std::pair<ObjectType, ObjectType>> pairs{
        {Green, Chartreuse}, {Blue, Indigo}, {Red, Orange}, {Red, Brown}, {Brown, Orange}, {Yellow, Orange}};
    return pairs.contains({a, b}) || pairs.contains({b, a});
}

std::vector<std::string> CheckLevel(const LevelFacts& facts)
{
    std::vector<std::string> faults;
    const LevelCfModel& level = facts.level;
    // Returns at once, since the remaining rules measure the solution and mean little if it does
    // not win.
    if (!facts.isWon)
        return {"the solution does not win it"};
    if (facts.Moves() < 1)
        faults.push_back("it is won without a move");
    if (facts.Moves() > MostMoves)
        faults.push_back(fmt::format("it takes {} moves, more than {}", facts.Moves(), MostMoves));
    const std::vector<Drop> drops = DropsOf(facts.solution);
    for (size_t i = 0; i < drops.size(); ++i) {
        std::vector<Drop> without = drops;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        // A one-move solution has nothing left without its move and is skipped. Otherwise each
        // round replays the whole rest, so the work grows with the square of the move count; the
        // first spare move found ends it.
        if (!without.empty() && Wins(level, without)) {
            faults.push_back(fmt::format("move {} of the solution can be left out", i + 1));
            break;
        }
    }
    const auto people = PeopleAtGates(level);
    const LevelCfModel copy = level.Copy();
    for (const int32_t side : {0, 1})
        if (people[static_cast<size_t>(side)] > 0 && people[static_cast<size_t>(side) + 2] > 0)
            faults.push_back(fmt::format("two gates with people on the {}", side == 0 ? "left" : "right"));
    // Only the left gates are tested; a right gate may stand in row 0.
    for (const int32_t gate : {0, 2})
        if (people[static_cast<size_t>(gate)] > 0 && copy.GateRow(gate) == 0)
            faults.push_back(fmt::format("gate {} stands in the top row on the left", gate));
    const int32_t least = ShortestTimeLimit(facts.Moves());
    const int32_t most = LongestTimeLimit(facts.Moves());
    // The first ten levels may have more time than the longest limit, but never less than the
    // shortest. Challenges have number 0 and get no such allowance. For 10 moves the range is 45
    // to 90 s.
    const bool mayHaveMore = facts.number >= 1 && facts.number <= 10;
    if (level.timeLimit < least || (level.timeLimit > most && !mayHaveMore))
        faults.push_back(fmt::format("{} s on the clock for {} moves, outside {} to {} s", level.timeLimit,
                                     facts.Moves(), least, most));
    if (facts.Place() < LookAlikesFrom) {
        const std::set<ObjectType> colours = ColoursOf(level);
        for (const ObjectType a : colours)
            for (const ObjectType b : colours)
                if (a < b && LookAlike(a, b))
                    faults.push_back(fmt::format("{} and {} look alike and meet before level {}", NameOf(a), NameOf(b),
                                                 LookAlikesFrom));
    }
    return faults;
}

std::vector<std::string> CheckCampaign(const std::vector<LevelFacts>& campaign,
                                       const std::vector<LevelFacts>& challenges)
{
    std::vector<std::string> faults;
    std::map<std::string, std::string> shapes;
    // The campaign goes in first, so a challenge that repeats a campaign level is the one
    // reported. The map keeps the first name for a shape, and every later copy is compared with
    // that one.
    for (const auto* list : {&campaign, &challenges})
        for (const LevelFacts& f : *list)
            if (const auto [entry, isNew] = shapes.try_emplace(ShapeKey(f.level), f.name); !isNew)
                faults.push_back(fmt::format("{} is {} again, mirrored or recoloured", f.name, entry->second));
    CheckMoves(campaign, faults);
    CheckRhythm(campaign, faults);
    CheckHardLevels(campaign, faults);
    CheckShares(campaign, faults);
    // Without this test, a set with no challenges would be faulted for having fewer than ten.
    if (!challenges.empty())
        CheckChallenges(campaign, challenges, faults);
    return faults;
}

}
