/*
 * Makes levels by trial: a board is generated from a plan, solved, trimmed, timed and judged, and
 * the closest to the plan is kept. ForgeLevel does this for one plan and adjusts its own copy of
 * the plan from attempt to attempt. ForgeAll turns a range into jobs, runs them on several
 * threads, remakes campaign levels that are no easier than the hard one before them, and writes
 * files only when that is over. Random numbers come from the seed, the level number and the
 * attempt, so the order in which threads pick up jobs does not affect a level.
 */
#include "Levels/LevelForge.h"

#include "Engine/Core/Error.h"
#include "Gameplay/LevelDesign/BoardPlay.h"
#include "Levels/BeamSolver.h"
#include "Levels/LevelRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

namespace YmoGames::Mivora::Levels {

namespace {

constexpr int32_t Attempts = 14;
constexpr int32_t BeamWidth = 10;

// The shift keeps the level number clear of b as long as b stays below 2^20, so different attempts
// at one level get different seeds.
uint64_t Mix(uint64_t seed, uint64_t a, uint64_t b)
{
    Random random(seed * 0x9E3779B97F4A7C15ull ^ (a << 20) ^ b);
    return random.Next();
}

// The clock: generous for normal levels, tight for the hardest, never shorter than a player who knows the way needs.
int32_t TimeLimitFor(DifficultLevel difficulty, int32_t moves, float seconds)
{
    // If the range is 60 to 160, a hard level wants 60 + 0.45 * 100 = 105 s. A solution of 110.2 s
    // raises that to 111 + 4 = 115 s.
    const int32_t least = ShortestTimeLimit(moves);
    const int32_t most = LongestTimeLimit(moves);
    const float share = difficulty == DifficultLevel::Normal ? 0.85f
                      : difficulty == DifficultLevel::Hard   ? 0.45f
                                                             : 0.1f;
    const auto wanted =
        static_cast<int32_t>(std::lround(static_cast<float>(least) + share * static_cast<float>(most - least)));
    // The clamp comes last, so the longest limit wins over the margin for the solution. ForgeLevel
    // therefore still compares the seconds with the result.
    return std::clamp(std::max(wanted, static_cast<int32_t>(std::ceil(seconds)) + 4), least, most);
}

// Here miss is how far a level lies from the plan: 0 is a full match, and the lowest one is kept.
struct Outcome {
    Forged forged;
    int32_t miss = 0;
};

}

std::string LevelFileText(const LevelCfModel& level)
{
    std::string text = fmt::format("{{\"vs\":{},\"bv\":{},\"tl\":{},\"df\":{},\"mw\":{},\"mh\":{},\n \"lm\":[",
                                   level.version, level.buildVersionRequired, level.timeLimit,
                                   static_cast<int32_t>(level.difficultLevel), level.mapSizeW, level.mapSizeH);
    for (size_t i = 0; i < level.listMapPos.size(); ++i) {
        const MapPosCfModel& cell = level.listMapPos[i];
        // The first cell opens the list, and each later multiple of the map width starts a new
        // line. At a width of 6, cells 6 and 12 begin the second and third rows.
        text += fmt::format("{}{{\"i\":{},\"a\":{}}}",
                            i == 0                                         ? "\n  "
                            : i % static_cast<size_t>(level.mapSizeW) == 0 ? ",\n  "
                                                                           : ",",
                            cell.index, cell.active ? 1 : 0);
    }
    text += "],\n \"ls\":[";
    for (size_t i = 0; i < level.listSeatObject.size(); ++i) {
        const SeatObjectCfModel& seat = level.listSeatObject[i];
        text += fmt::format("{}\n  {{\"i\":{},\"x\":{},\"y\":{},\"w\":{},\"d\":{},\"t\":{}}}", i == 0 ? "" : ",",
                            seat.index, seat.posX, seat.posY, seat.sizeW, static_cast<int32_t>(seat.direct),
                            static_cast<int32_t>(seat.type));
    }
    text += "],\n \"lu\":[";
    for (size_t i = 0; i < level.listUserObject.size(); ++i) {
        const UserObjectCfModel& user = level.listUserObject[i];
        text += fmt::format("{}\n  {{\"i\":{},\"g\":{},\"t\":{},\"h\":{}}}", i == 0 ? "" : ",", user.index, user.gate,
                            static_cast<int32_t>(user.type), user.hide ? 1 : 0);
    }
    // The doubled brace is how fmt writes a single closing one, which ends the object opened in
    // the first format string.
    text += fmt::format("],\n \"lg\":[{}]}}\n", fmt::join(level.listGateRow, ","));
    return text;
}

std::optional<Forged> ForgeLevel(const LevelPlan& asked, uint64_t seed)
{
    LevelPlan plan = asked;
    // A hard level must not come out easy; a normal one may stray a little either way.
    const bool isHard = asked.difficulty != DifficultLevel::Normal;
    const auto target = static_cast<float>(asked.targetMoves);
    // For a target of 20 moves a normal level may have 16 to 25 and a hard one 20 to 28. The cap
    // of 70 equals the depth that the search below is allowed.
    const int32_t least = std::max(1, static_cast<int32_t>(std::floor(target * (isHard ? 1.f : 0.8f))));
    const int32_t most = std::min(70, static_cast<int32_t>(std::ceil(target * (isHard ? 1.4f : 1.25f))));
    const bool wantsRhythm = asked.number >= 30;
    std::optional<Outcome> best;
    // Hard levels get twice the attempts, 28 instead of 14. The plan is not reset between them, so
    // its adjustments build up.
    for (int32_t attempt = 0; attempt < (isHard ? 2 * Attempts : Attempts); ++attempt) {
        Random random(Mix(seed, static_cast<uint64_t>(asked.number), static_cast<uint64_t>(attempt)));
        LevelCfModel level = GenerateLevel(plan, random);
        if (level.listUserObject.size() < 3)
            continue;
        BoardPlay board(level);
        board.SendPeople();
        // A board that is won by the opening walk alone would need no moves, so it is passed over.
        if (board.IsWon())
            continue;
        const std::optional<std::vector<Drop>> found = SearchWin(board, {.width = BeamWidth, .maxMoves = 70});
        if (!found)
            continue;
        const std::vector<Drop> drops = RemovePadding(level, *found);
        const auto moves = static_cast<int32_t>(drops.size());
        // Too few moves: more people and a fuller board; too many: fewer.
        if (moves < least) {
            // The change affects later attempts only. This board goes on through the checks, since
            // a level outside the range may still turn out to be the nearest one found.
            plan.peoplePerMove *= 1.2f;
            plan.freeShare = std::max(0.2f, plan.freeShare - 0.02f);
        } else if (moves > most) {
            plan.peoplePerMove *= 0.85f;
            plan.freeShare = std::min(0.5f, plan.freeShare + 0.02f);
        }
        LevelSolution solution = ToSolution(level, drops);
        level.timeLimit = 1;
        // The clock depends on the seconds measured here, so the facts are gathered first. The
        // limit is then set both on the level and on the copy that the facts hold.
        LevelFacts facts = GatherFacts("", level, solution);
        level.timeLimit = TimeLimitFor(level.difficultLevel, moves, facts.seconds);
        facts.level.timeLimit = level.timeLimit;
        if (!facts.isWon || facts.seconds > static_cast<float>(level.timeLimit))
            continue;
        // With a range of 16 to 25, a solution of 28 moves misses by 3. Lacking the rhythm costs 6
        // more, so a level that has it and is five moves out still beats one in range without it.
        int32_t miss = moves < least ? least - moves : moves > most ? moves - most : 0;
        if (wantsRhythm && !(facts.HasKnot() && facts.HasRelease()))
            miss += 6;
        // An equal miss keeps the earlier level. The fairness check comes after this, so it runs
        // only for a level that would become the new best.
        if (best && miss >= best->miss)
            continue;
        if (!IsFair(level, Mix(seed, static_cast<uint64_t>(asked.number), 77)))
            continue;
        best = Outcome{{std::move(level), std::move(solution), attempt + 1}, miss};
        if (miss == 0)
            break;
    }
    if (!best)
        return std::nullopt;
    return best->forged;
}

int32_t ChallengeSubLevels(int32_t challenge)
{
    // The count cycles through 3, 4 and 5: challenge 1 has 3 sub-levels, challenge 3 has 5, and
    // challenge 4 has 3 again.
    return 3 + (challenge - 1) % 3;
}

int32_t ChallengeOpensAt(int32_t challenge)
{
    return 50 * challenge;
}

void ForgeAll(const ForgeRange& range, const std::filesystem::path& levelsRoot,
              const std::filesystem::path& solutionsRoot)
{
    struct Job {
        LevelPlan plan;
        std::filesystem::path name;
        bool isCampaign = false;
    };
    std::vector<Job> jobs;
    for (int32_t challenge = 1; challenge <= range.challenges; ++challenge)
        for (int32_t sub = 1; sub <= ChallengeSubLevels(challenge); ++sub)
            jobs.push_back({ChallengePlan(challenge, sub, ChallengeOpensAt(challenge)),
                            fmt::format("challenge/{:02}-{}.json", challenge, sub), false});
    // Campaign jobs are added in number order because the easing rounds below compare neighbours
    // in this list.
    for (int32_t number = range.firstCampaign; number <= range.lastCampaign; ++number)
        jobs.push_back({CampaignPlan(number), fmt::format("campaign/{:04}.json", number), true});
    std::filesystem::create_directories(levelsRoot / "campaign");
    std::filesystem::create_directories(levelsRoot / "challenge");
    std::filesystem::create_directories(solutionsRoot / "campaign");
    std::filesystem::create_directories(solutionsRoot / "challenge");

    const auto started = std::chrono::steady_clock::now();
    std::vector<std::optional<Forged>> results(jobs.size());
    std::mutex lock;
    size_t done = 0;
    // Makes the levels of the listed jobs on the threads, each with the seed given.
    const auto forge = [&](const std::vector<size_t>& list, uint64_t seed) {
        std::atomic<size_t> next = 0;
        done = 0;
        const auto work = [&] {
            // The atomic counter hands each entry of the list to one thread, and a thread ends
            // when the list is used up.
            for (size_t at = next++; at < list.size(); at = next++) {
                const Job& job = jobs[list[at]];
                const auto begun = std::chrono::steady_clock::now();
                std::optional<Forged> forged = ForgeLevel(job.plan, seed);
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
                // The lock is taken only once the level is made, so the slow work runs in parallel
                // while the counter, the progress line and the result are written one thread at a
                // time.
                const std::lock_guard guard(lock);
                ++done;
                if (forged)
                    fmt::print(stderr,
                               "[{:3}/{}] {} {:<7} {:2} moves for {:2} asked, {:2} people, {} attempts, {:.1f} s\n",
                               done, list.size(), job.name.string(), NameOf(forged->level.difficultLevel),
                               forged->solution.moves.size(), job.plan.targetMoves, forged->level.listUserObject.size(),
                               forged->attempts, seconds);
                else
                    fmt::print(stderr, "[{:3}/{}] {}: no level in the attempts allowed\n", done, list.size(),
                               job.name.string());
                results[list[at]] = std::move(forged);
            }
        };
        // Leaving the lambda joins the threads, so forge returns only when the list is done. They
        // are declared last and thus destroyed first, while next and work still exist.
        std::vector<std::jthread> threads;
        for (int32_t i = 0; i < std::max(1, range.jobs); ++i)
            threads.emplace_back(work);
    };
    std::vector<size_t> all(jobs.size());
    std::iota(all.begin(), all.end(), size_t{0});
    forge(all, range.seed);

    // A hard level is followed by an easier one: where the level after it came out no easier, it is made again with
    // fewer moves asked.
    for (int32_t round = 1; round <= 3; ++round) {
        std::vector<size_t> again;
        for (size_t at = 0; at + 1 < jobs.size(); ++at) {
            const Job& job = jobs[at];
            const Job& next = jobs[at + 1];
            if (!results[at] || !results[at + 1] || !job.isCampaign || !next.isCampaign
                || next.plan.number != job.plan.number + 1 || job.plan.difficulty == DifficultLevel::Normal)
                continue;
            const auto hardMoves = static_cast<int32_t>(results[at]->solution.moves.size());
            if (static_cast<int32_t>(results[at + 1]->solution.moves.size()) < hardMoves)
                continue;
            // After a hard level of 30 moves the next is asked for at most 21. A target already
            // lower is kept, and none drops below 3.
            jobs[at + 1].plan.targetMoves = std::max(3, std::min(next.plan.targetMoves, hardMoves * 7 / 10));
            again.push_back(at + 1);
        }
        if (again.empty())
            break;
        fmt::print(stderr, "{} levels after a hard one are made again, easier\n", again.size());
        // The seed shifts with the round, so the remade levels draw new random numbers.
        forge(again, range.seed + static_cast<uint64_t>(round));
    }

    std::vector<std::string> failed;
    for (size_t at = 0; at < jobs.size(); ++at) {
        if (!results[at]) {
            failed.push_back(jobs[at].name.string());
            continue;
        }
        std::ofstream(levelsRoot / jobs[at].name) << LevelFileText(results[at]->level);
        std::ofstream(solutionsRoot / jobs[at].name) << results[at]->solution.Dump();
    }
    fmt::print(stderr, "{} levels in {:.0f} s\n", jobs.size(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    // The error is thrown after the writing loop, so the levels that did succeed are already on
    // disk.
    if (!failed.empty())
        throw Error("no level could be made for {}", fmt::join(failed, ", "));
}

}
