#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// One month of the event wheel: its tickets and points, how far each quest has come, which milestones are claimed and
// how often each pack was taken in its period.
struct EventSpinDbModel : SavedRecord<EventSpinDbModel> {
    // Local year times 100 plus month.
    int32_t season = 0;
    // The local day of the year, ISO week and year of the last roll-over.
    int32_t dayNow = 0;
    int32_t weekNow = 0;
    int32_t yearNow = 0;
    int32_t spinTicket = 0;
    int32_t rewardPoint = 0;
    // By the quest's index.
    std::vector<int32_t> listQuestCounter;
    std::vector<int32_t> listQuestStep;
    // By the milestone's index.
    std::vector<bool> listRewardByPointStatus;
    // By the pack's index.
    std::vector<int32_t> listShopPackCounter;
    // The player would rather not watch the long turn.
    bool skipAnim = false;

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"season", "ss", &Self::season},
            Field{"dayNow", "d", &Self::dayNow},
            Field{"weekNow", "w", &Self::weekNow},
            Field{"yearNow", "y", &Self::yearNow},
            Field{"spinTicket", "st", &Self::spinTicket},
            Field{"rewardPoint", "rp", &Self::rewardPoint},
            Field{"listQuestCounter", "qc", &Self::listQuestCounter},
            Field{"listQuestStep", "qs", &Self::listQuestStep},
            Field{"listRewardByPointStatus", "rs", &Self::listRewardByPointStatus},
            Field{"listShopPackCounter", "sc", &Self::listShopPackCounter},
            Field{"skipAnim", "sa", &Self::skipAnim},
        };
    }
};

using EventSpinCloudModel = CloudModel<EventSpinDbModel>;

}
