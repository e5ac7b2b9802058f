#pragma once

#include "BaseGame/Common/GameServices.h"
#include "BaseGame/Database/FeatureManager.h"
#include "Features/Ranking/RankingCfModel.h"
#include "Features/Ranking/RankingDbModel.h"

namespace YmoGames::Mivora::inline Ranking {

// Owns the weekly league: the player's tier, the tickets earned this week as points, and the generated opponents whose
// scores climb along their templates. A league that has ended waits, however long, until the player finishes it.
class RankingManager final : public FeatureManager<RankingManager, RankingDbModel> {
public:
    // The league list reads the opponents' scores every half hour.
    static constexpr int32_t ScoreStepSeconds = 1800;
    // While the week runs, the list refreshes on every whole ten minutes.
    static constexpr int32_t RefreshSeconds = 600;

    explicit RankingManager(Object& object);

    RankingCfModel configModel;
    // The league week has ended and waits to be finished.
    bool hasNotify = false;

    void ResetData() override;
    void ReloadRemoteConfig();
    void StartUpdateTimer();

    void AddPoint(int32_t point);
    // Leaves the ended league at that 0-based finishing position and starts the next one in the current week.
    void StartNewLeague(int32_t userRank);
    // Reports the league that is being finished.
    void FinishCurLeague(int32_t top) const;
    void UpdateNotify() { hasNotify = IsEnded(); }

    bool IsEnded() const { return Now() >= dataModel.endTime; }
    const RankingByRankCfModel& CurrentTier() const { return configModel.Tier(dataModel.curRank); }

    // Standings: the step at which the list reads the opponents' scores, an opponent's score at a step, and the
    // player's 0-based position. The player stands above every opponent with as many points.
    int32_t ScoreStep(UnixTime now) const;
    int32_t PointOf(const RankingUserDbModel& opponent, int32_t step) const;
    int32_t UserRank(UnixTime now) const;

    // The tier that finishing the ended league at that position would lead to now.
    RankingTier NextRank(int32_t userRank) const { return NextLeague(userRank).rank; }

    // Finishes the ended league at that position and says what the old tier pays for it; nothing while the league
    // still runs, so that it pays once.
    std::optional<RewardList> FinishLeague(int32_t userRank);

    REGISTRY(Timer)
    REGISTRY(Ranking)

private:
    struct Next {
        RankingTier rank;
        // The points that the next league starts with.
        int32_t points;
    };

    Next NextLeague(int32_t userRank) const;
    void Repair() override;
    void DrawOpponents();
    // Keeps the opponents that still fit the tier and draws the missing ones.
    void FitOpponents();
    void Tick();

    // The clock has already told the listeners that the week is over; every start of the app forgets it.
    bool _invokeUpdateEndRank = false;
};

}
