#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "Features/LevelRace/LevelRaceCfModel.h"
#include "Features/LevelRace/LevelRaceDbModel.h"

namespace YmoGames::Mivora::inline LevelRace {

// The places of a race at one moment, first place first.
struct LevelRaceStandings {
    // For each place, the opponent's position in the record's list, or -1 for the player.
    std::vector<int32_t> rows;
    int32_t userRank = -1;
};

// Owns the level race: a timed run of won campaign levels against generated racers, whose progress is looked up in
// precomputed tables rather than played out. It runs whether or not the player has reached the race yet.
//
// New (no race), Running and Ended (the result waits to be shown) follow one another; only the end popup leads from
// Ended back to New.
class LevelRaceManager final : public FeatureManager<LevelRaceManager, LevelRaceDbModel> {
public:
    explicit LevelRaceManager(Object& object);

    LevelRaceCfModel configModel;
    // The map button's badge: today's free race is there, or a result waits.
    bool hasNotify = false;
    // No race runs, so a start can be offered.
    bool hasNotifyAd = false;

    void ResetData() override;
    void ReloadRemoteConfig();
    void StartCheckResetDataNewDay();
    void UpdateNotify();

    bool IsNewRace() const { return dataModel.showNewRace && !dataModel.inRace; }
    bool IsEnded() const { return !dataModel.showNewRace && !dataModel.inRace; }
    bool IsFinishedInFull() const { return dataModel.racePoint >= configModel.numbLevel; }
    // Today's free race is still there; otherwise a start costs an ad.
    bool IsFreeStart() const { return !dataModel.firstStart; }
    int64_t TimeLeft() const;

    // Starts a race from the New state: the free one once a day, any other after an ad. Says whether it started;
    // the caller grants the start's heart time only then.
    bool StartNewRace(bool afterAd);
    // Counts won campaign levels into a running race, within its time.
    void AddLevelPassed(int32_t value);
    // Pays the reward of that place, once, for a race won in full: marks it taken, then grants a copy of its items.
    bool ClaimReward(int32_t rank);
    // Ends a race whose result has been shown, and offers the next one. Says whether it did.
    bool FinishRace(int32_t rank);
    void SetShowNewRace(bool value);

    // Moves every opponent on to the present moment and ranks the player among them. Ties go to the player.
    LevelRaceStandings UpdateStandings();

    REGISTRY(UpdateTime)
    REGISTRY(UpdateData)

private:
    void Repair() override;
    void Tick();
    void CheckNewDay();
    // Ends a race whose time is up. Says whether the race still runs.
    bool CheckTimeOut();
    void DrawOpponents();
    void FitOpponents();
    LevelRaceUserDbModel MakeOpponent(int32_t index) const;
    std::string DrawName() const;
    // Distinct racers that no opponent follows yet.
    std::vector<int32_t> DrawFreeRacers(size_t count) const;

    // Seconds until the opponents next move on.
    int32_t _stepCounter = 0;
};

}
