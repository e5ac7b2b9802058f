#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// The player's day: where the gift cycle stands, today's quest counters and points, what has been claimed, and which
// popups of the start of play have been shown today.
struct QuestDbModel : SavedRecord<QuestDbModel> {
    // The local day that the record belongs to.
    int32_t year = 0;
    int32_t dayOfYear = 0;
    // Days played since the first start; modulo 7, today's place in the gift cycle.
    int32_t dayCount = 0;
    // By gift day.
    std::vector<bool> listDailyGiftStatus;
    int32_t pointDailyQuest = 0;
    // By quest index.
    std::vector<int32_t> listDailyQuestCounter;
    std::vector<bool> listDailyQuestStatus;
    // By milestone index.
    std::vector<bool> listDailyQuestRewardStatus;
    // The start of play shows each of these popups once a day; on the very first day none.
    bool openDailyRewardFromStartToday = true;
    bool openMailboxFromStartToday = true;
    bool openStarterPackFromStartToday = true;
    bool openSpecialShopFromStartToday = true;
    bool openBadgeLeagueFromStartToday = true;
    bool openLevelRaceFromStartToday = true;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"year", "y", &Self::year},
            Field{"dayOfYear", "dy", &Self::dayOfYear},
            Field{"dayCount", "dc", &Self::dayCount},
            Field{"listDailyGiftStatus", "dgs", &Self::listDailyGiftStatus},
            Field{"pointDailyQuest", "dqp", &Self::pointDailyQuest},
            Field{"listDailyQuestCounter", "dqc", &Self::listDailyQuestCounter},
            Field{"listDailyQuestStatus", "dqs", &Self::listDailyQuestStatus},
            Field{"listDailyQuestRewardStatus", "dqr", &Self::listDailyQuestRewardStatus},
            Field{"openDailyRewardFromStartToday", "odrt", &Self::openDailyRewardFromStartToday},
            // The mailbox's and the starter pack's keys are as the cloud copies of earlier versions have them.
            Field{"openMailboxFromStartToday", "ospt", &Self::openMailboxFromStartToday},
            Field{"openStarterPackFromStartToday", "ostt", &Self::openStarterPackFromStartToday},
            Field{"openSpecialShopFromStartToday", "osst", &Self::openSpecialShopFromStartToday},
            Field{"openBadgeLeagueFromStartToday", "oblt", &Self::openBadgeLeagueFromStartToday},
            Field{"openLevelRaceFromStartToday", "olrt", &Self::openLevelRaceFromStartToday},
        };
    }
};

using QuestCloudModel = CloudModel<QuestDbModel>;

}
