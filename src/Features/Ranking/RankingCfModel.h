#pragma once

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Models/PlaceReward.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Random.h"
#include "Features/Ranking/RankingTier.h"

namespace YmoGames::inline Models {

struct RankingByRankRemoteModel;
struct RankingRemoteModel;

// What one finishing position of a tier pays.
using RankingRwItemCfModel = PlaceRewardCfModel;
using RankingRwItemRemoteModel = PlaceRewardRemoteModel;

// How one generated opponent's score grows over the league week: a straight climb from 0 to nearly its top score,
// one step per template step. It keeps its slope rather than a table, which would be hundreds of numbers for each of
// thousands of templates.
struct RankingFakeUserCfModel {
    int32_t index = 0;
    // The score that the climb would reach one step after the week's end.
    int32_t topPoint = 0;
    // Steps in a week; none when the time step does not divide an hour into whole steps.
    int32_t steps = 0;

    int32_t StepCount() const { return steps; }

    // The first score before the week, the last one after it; 0 for a template without steps.
    int32_t GetPointByTime(int32_t step) const
    {
        if (steps <= 0)
            return 0;
        const int64_t k = std::clamp<int64_t>(step, 0, steps - 1);
        return static_cast<int32_t>(k * topPoint / steps);
    }
};

// One tier of the league: its look, its size, its rewards and its opponents' score templates.
struct RankingByRankCfModel {
    RankingTier rank = RankingTier::Bronze;
    // "#RRGGBB" or "#RRGGBBAA"; none is fully transparent.
    std::string nameColor;
    // A picture of assets/art.
    std::string icon;
    // Rows of the league list, the player included.
    int32_t numbUser = 100;
    // Positions below this are promoted.
    int32_t numbRankUp = 30;
    // The last this many positions are demoted.
    int32_t numbRankDown = 30;
    std::vector<RankingRwItemCfModel> listRwItem;
    int32_t numbFakeUser = 500;
    int32_t fakePointMax = 1000;
    // Built at load from the numbers above, never read from a file.
    std::vector<RankingFakeUserCfModel> listFakeUser;

    Color NameColor() const { return Color::FromHex(nameColor).value_or(Color::Clear()); }
    int32_t Opponents() const { return std::max(numbUser - 1, 0); }
    bool Promotes(int32_t position) const { return position < numbRankUp; }
    bool Demotes(int32_t position) const { return position >= numbUser - numbRankDown; }

    // The first entry before the list, the last one after it. The list must not be empty.
    const RankingRwItemCfModel& GetRwItem(int32_t position) const
    {
        return listRwItem[std::clamp<int64_t>(position, 0, std::ssize(listRwItem) - 1)];
    }

    // Rebuilds the score templates for a time step in minutes.
    void EditorGenFakeUser(int32_t timeStep);

    void FromJson(const RankingByRankRemoteModel& json);
    RankingByRankRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        using Self = RankingByRankCfModel;
        return std::tuple(Field{"rank", &Self::rank}, Field{"nameColor", &Self::nameColor}, Field{"icon", &Self::icon},
                          Field{"numbUser", &Self::numbUser}, Field{"numbRankUp", &Self::numbRankUp},
                          Field{"numbRankDown", &Self::numbRankDown}, Field{"listRwItem", &Self::listRwItem},
                          Field{"numbFakeUser", &Self::numbFakeUser}, Field{"fakePointMax", &Self::fakePointMax});
    }
};

// The league as it ships: config/ranking.json. Remote configuration may change its sizes and rewards, never its look.
struct RankingCfModel {
    std::vector<std::string> listFakeName;
    // Minutes per step of the score templates.
    int32_t fakeRankUpdateTimeStep = 30;
    // Entry n describes tier n.
    std::vector<RankingByRankCfModel> listRankConfig;

    const RankingByRankCfModel& Tier(int32_t rank) const
    {
        return listRankConfig[std::clamp(rank, 0, RankingTierCount - 1)];
    }

    // One in four opponents goes by a numbered player name, the others by a name of the list.
    std::string RandomFakeName(Random& random) const;

    // Monday 00:00 of the week of that time, and the Monday 00:00 after it.
    static Mivora::YmoUtils::LocalTime GetStartOfWeek(Mivora::YmoUtils::LocalTime time);
    static Mivora::YmoUtils::LocalTime GetEndOfWeek(Mivora::YmoUtils::LocalTime time);

    // Every tier's score templates, from its own numbers.
    void GenFakeUsers();

    // Why the configuration cannot run a league, or nothing when it can.
    std::optional<std::string> Complaint() const;

    // Takes the sizes and rewards of the remote tiers; each tier keeps its name colour and badge.
    void FromJson(const RankingRemoteModel& json);
    RankingRemoteModel ToJson() const;

    static constexpr auto Fields()
    {
        using Self = RankingCfModel;
        return std::tuple(Field{"listFakeName", &Self::listFakeName},
                          Field{"fakeRankUpdateTimeStep", &Self::fakeRankUpdateTimeStep},
                          Field{"listRankConfig", &Self::listRankConfig});
    }
};

// A tier in ranking_config.
struct RankingByRankRemoteModel {
    int32_t t = 0;
    int32_t n = 100;
    int32_t u = 30;
    int32_t d = 30;
    std::vector<RankingRwItemRemoteModel> r;
    int32_t f = 500;
    int32_t p = 1000;

    // Fills the sizes and rewards; the name colour, badge and templates stay those of the target.
    RankingByRankCfModel ToModel(RankingByRankCfModel target = {}) const;
    static RankingByRankRemoteModel FromModel(const RankingByRankCfModel& model) { return model.ToJson(); }

    static constexpr auto Fields()
    {
        using Self = RankingByRankRemoteModel;
        return std::tuple(Field{"t", &Self::t}, Field{"n", &Self::n}, Field{"u", &Self::u}, Field{"d", &Self::d},
                          Field{"r", &Self::r}, Field{"f", &Self::f}, Field{"p", &Self::p});
    }
};

// The value of ranking_config.
struct RankingRemoteModel {
    int32_t t = 30;
    std::vector<RankingByRankRemoteModel> r;

    RankingCfModel ToModel(RankingCfModel target = {}) const;
    static RankingRemoteModel FromModel(const RankingCfModel& model) { return model.ToJson(); }

    static constexpr auto Fields()
    {
        return std::tuple(Field{"t", &RankingRemoteModel::t}, Field{"r", &RankingRemoteModel::r});
    }
};

}
