/*
 * Converts league settings between their full and their compact remote shape, checks them, and
 * derives the score templates and week boundaries that go with them. A remote configuration is
 * laid over the authored one, after which the templates are generated anew from the merged
 * numbers. Complaint is the gate for the result: it returns the first problem found, or nothing
 * when the tiers can be used by index.
 */
#include "Features/Ranking/RankingCfModel.h"

#include <fmt/format.h>

namespace YmoGames::inline Models {

namespace {

// Beyond these a league list or its templates would not fit in memory or on screen.
constexpr int32_t MostRows = 500;
constexpr int32_t MostTemplates = 5000;
constexpr int32_t MostPoints = 1'000'000;
constexpr int32_t HoursPerWeek = 7 * 24;

}

// Template i climbs in equal steps towards i / numbFakeUser of the tier's score scale, so the list of templates
// spreads the opponents evenly from idle to busy.
void RankingByRankCfModel::EditorGenFakeUser(int32_t timeStep)
{
    listFakeUser.clear();
    // The time step is in minutes and the division drops the remainder: 10 gives 6 steps an hour
    // and 1008 a week, 45 gives one an hour. Above 60, or at zero and below, there are no steps.
    const int32_t stepsPerHour = timeStep > 0 ? 60 / timeStep : 0;
    const int32_t steps = stepsPerHour >= 1 ? stepsPerHour * HoursPerWeek : 0;
    for (int32_t i = 0; i < numbFakeUser; ++i) {
        // Computed in 64 bits, since 5000 templates times a million points would overflow 32. With
        // 100 templates and a scale of 2000, template 50 tops out at 1000 and the last at 1980,
        // just short of the scale. With no templates the loop never runs, so nothing is divided by
        // zero.
        const auto topPoint = static_cast<int32_t>(int64_t{i} * fakePointMax / numbFakeUser);
        listFakeUser.push_back({.index = i, .topPoint = topPoint, .steps = steps});
    }
}

void RankingByRankCfModel::FromJson(const RankingByRankRemoteModel& json)
{
    *this = json.ToModel(*this);
}

// The templates are not written out, only the count and the scale from which they can be generated
// again.
RankingByRankRemoteModel RankingByRankCfModel::ToJson() const
{
    RankingByRankRemoteModel json{.t = static_cast<int32_t>(rank),
                                  .n = numbUser,
                                  .u = numbRankUp,
                                  .d = numbRankDown,
                                  .r = {},
                                  .f = numbFakeUser,
                                  .p = fakePointMax};
    for (const RankingRwItemCfModel& reward : listRwItem)
        json.r.push_back(reward.ToJson());
    return json;
}

// Takes the target by value and overwrites only what the remote shape carries. The score templates
// are still the old ones afterwards, until GenFakeUsers runs.
RankingByRankCfModel RankingByRankRemoteModel::ToModel(RankingByRankCfModel target) const
{
    target.rank = static_cast<RankingTier>(t);
    target.numbUser = n;
    target.numbRankUp = u;
    target.numbRankDown = d;
    target.listRwItem.clear();
    for (const RankingRwItemRemoteModel& reward : r)
        target.listRwItem.push_back(reward.ToModel());
    target.numbFakeUser = f;
    target.fakePointMax = p;
    return target;
}

std::string RankingCfModel::RandomFakeName(Random& random) const
{
    // An empty name list also ends up here, so Pick is not asked to choose from nothing.
    if (random.Range(0, 4) == 0 || listFakeName.empty())
        return fmt::format("Player{:06d}", random.Range(200'000, 500'000));
    return random.Pick(listFakeName);
}

Mivora::YmoUtils::LocalTime RankingCfModel::GetStartOfWeek(Mivora::YmoUtils::LocalTime time)
{
    using namespace std::chrono;
    const local_days day = floor<days>(time);
    // The difference of two weekdays in chrono is between 0 and 6 days, so Sunday goes back six
    // days to the Monday before it, and Monday stays where it is.
    return day - (weekday(day) - Monday);
}

Mivora::YmoUtils::LocalTime RankingCfModel::GetEndOfWeek(Mivora::YmoUtils::LocalTime time)
{
    // The end is the next Monday at midnight, which is also the start of the following week.
    return GetStartOfWeek(time) + std::chrono::days(7);
}

void RankingCfModel::GenFakeUsers()
{
    for (RankingByRankCfModel& tier : listRankConfig)
        tier.EditorGenFakeUser(fakeRankUpdateTimeStep);
}

std::optional<std::string> RankingCfModel::Complaint() const
{
    // The count comes first, because the loop below indexes the list up to RankingTierCount.
    if (std::ssize(listRankConfig) != RankingTierCount)
        return fmt::format("it has {} tiers instead of {}", listRankConfig.size(), RankingTierCount);
    for (int32_t n = 0; n < RankingTierCount; ++n) {
        const RankingByRankCfModel& tier = listRankConfig[n];
        // Position and rank must agree, so a tier can be found by using its rank as an index. This
        // also rules out duplicates and a remote list in the wrong order.
        if (tier.rank != static_cast<RankingTier>(n))
            return fmt::format("tier {} describes tier {}", n, static_cast<int32_t>(tier.rank));
        if (tier.numbUser < 1 || tier.numbUser > MostRows)
            return fmt::format("tier {} has {} rows", n, tier.numbUser);
        if (tier.numbRankUp < 0 || tier.numbRankDown < 0)
            return fmt::format("tier {} promotes or demotes a negative number", n);
        if (tier.listRwItem.empty())
            return fmt::format("tier {} has no rewards", n);
        if (tier.numbFakeUser < 1 || tier.numbFakeUser > MostTemplates)
            return fmt::format("tier {} has {} score templates", n, tier.numbFakeUser);
        if (tier.fakePointMax < 0 || tier.fakePointMax > MostPoints)
            return fmt::format("tier {} scores up to {}", n, tier.fakePointMax);
    }
    return std::nullopt;
}

void RankingCfModel::FromJson(const RankingRemoteModel& json)
{
    *this = json.ToModel(std::move(*this));
}

RankingRemoteModel RankingCfModel::ToJson() const
{
    RankingRemoteModel json{.t = fakeRankUpdateTimeStep, .r = {}};
    for (const RankingByRankCfModel& tier : listRankConfig)
        json.r.push_back(tier.ToJson());
    return json;
}

// A remote tier takes the place of the authored tier of the same rank, and keeps what the remote shape cannot carry.
RankingCfModel RankingRemoteModel::ToModel(RankingCfModel target) const
{
    // Moved aside because the tiers are looked up here while the target's own list is rebuilt in
    // the remote order.
    std::vector<RankingByRankCfModel> authored = std::move(target.listRankConfig);
    target.fakeRankUpdateTimeStep = t;
    target.listRankConfig.clear();
    for (const RankingByRankRemoteModel& tier : r) {
        const auto same = std::ranges::find(authored, static_cast<RankingTier>(tier.t), &RankingByRankCfModel::rank);
        // A rank without an authored counterpart starts from a blank tier, which then lacks
        // whatever the remote shape does not carry.
        target.listRankConfig.push_back(tier.ToModel(same != authored.end() ? *same : RankingByRankCfModel()));
    }
    // Has to come last, as it needs both the new time step and the new numbers of each tier.
    target.GenFakeUsers();
    return target;
}

}
