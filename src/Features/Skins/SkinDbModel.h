#pragma once

#include "BaseGame/Database/GameDbModel.h"

namespace YmoGames::inline Models {

// Which skins the player owns, has equipped and has not looked at yet, and how far the cinema being built has come.
// Flags are kept by skin index, one list per kind.
struct SkinDbModel : SavedRecord<SkinDbModel> {
    // The stage under construction, or -1; its progress holds the tickets paid into each of its steps.
    int32_t cinemaBuildIndex = 0;
    std::vector<int32_t> cinemaBuildProgress;

    int32_t skinCinemaSelected = 0;
    std::vector<bool> listSkinCinemaStatus;
    // A skin of the kind was unlocked and the player has not looked at the kind since: its badge.
    bool notifyNewSkinCinema = true;
    std::vector<bool> listTagNewSkinCinemaStatus;

    int32_t skinChairSelected = 0;
    std::vector<bool> listSkinChairStatus;
    bool notifyNewSkinChair = false;
    std::vector<bool> listTagNewSkinChairStatus;

    int32_t skinGroundSelected = 0;
    std::vector<bool> listSkinGroundStatus;
    bool notifyNewSkinGround = false;
    std::vector<bool> listTagNewSkinGroundStatus;

    int32_t skinHumanSelected = 0;
    std::vector<bool> listSkinHumanStatus;
    bool notifyNewSkinHuman = false;
    std::vector<bool> listTagNewSkinHumanStatus;

    std::vector<int32_t> CopyCinemaBuildProgress() const { return cinemaBuildProgress; }

    static constexpr auto Fields()
    {
        return std::tuple{
            Field{"cinemaBuildIndex", "sbi", &Self::cinemaBuildIndex},
            Field{"cinemaBuildProgress", "sbp", &Self::cinemaBuildProgress},
            Field{"skinCinemaSelected", "ss", &Self::skinCinemaSelected},
            Field{"listSkinCinemaStatus", "lss", &Self::listSkinCinemaStatus},
            Field{"notifyNewSkinCinema", "nns", &Self::notifyNewSkinCinema},
            Field{"listTagNewSkinCinemaStatus", "tns", &Self::listTagNewSkinCinemaStatus},
            Field{"skinChairSelected", "cs", &Self::skinChairSelected},
            Field{"listSkinChairStatus", "lcs", &Self::listSkinChairStatus},
            Field{"notifyNewSkinChair", "nnc", &Self::notifyNewSkinChair},
            Field{"listTagNewSkinChairStatus", "tnc", &Self::listTagNewSkinChairStatus},
            Field{"skinGroundSelected", "gs", &Self::skinGroundSelected},
            Field{"listSkinGroundStatus", "lgs", &Self::listSkinGroundStatus},
            Field{"notifyNewSkinGround", "nng", &Self::notifyNewSkinGround},
            Field{"listTagNewSkinGroundStatus", "tng", &Self::listTagNewSkinGroundStatus},
            Field{"skinHumanSelected", "hs", &Self::skinHumanSelected},
            Field{"listSkinHumanStatus", "lhs", &Self::listSkinHumanStatus},
            Field{"notifyNewSkinHuman", "nnh", &Self::notifyNewSkinHuman},
            Field{"listTagNewSkinHumanStatus", "tnh", &Self::listTagNewSkinHumanStatus},
        };
    }
};

using SkinCloudModel = CloudModel<SkinDbModel>;

}
