#include "Engine/Core/Strings.h"
#include "Gameplay/LevelDesign/BoardPlay.h"
#include "Gameplay/LevelDesign/LevelFiles.h"
#include "Gameplay/Rules/PathSearch.h"
#include "Tutorial/TutorialCfModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace YmoGames::Tests {

namespace {

// A campaign level as a level run plays it, counted from 1.
LevelCfModel CampaignLevel(int32_t number)
{
    const std::filesystem::path file = CampaignLevelPath(number);
    return ParseLevelFile(ReadRequiredFile(std::filesystem::path(MIVORA_SOURCE_DIR) / "assets" / file), file).Copy();
}

bool HasGreySeat(const LevelCfModel& level)
{
    return std::ranges::any_of(level.listSeatObject,
                               [](const SeatObjectCfModel& seat) { return seat.type == ObjectType::Gray; });
}

}

// The hand of the first level drags block 0 from cell 2 to cell 0, and that one drag wins it.
TEST(TutorialLevels, TheFirstLevelIsWonByTheDragThatItsHandShows)
{
    BoardPlay board(CampaignLevel(1));
    board.SendPeople();
    ASSERT_FALSE(board.IsWon());
    ASSERT_EQ(board.Move({.seat = 0, .path = {2, 1, 0}}), std::nullopt);
    board.SendPeople();
    EXPECT_TRUE(board.IsWon());
}

TEST(TutorialLevels, GreySeatsFirstStandInTheLevelOfTheirTutorial)
{
    const int32_t first = TutorialCfModel().levelUnlockGraySeat;
    for (int32_t number = 1; number < first; ++number)
        EXPECT_FALSE(HasGreySeat(CampaignLevel(number))) << "level " << number;
    EXPECT_TRUE(HasGreySeat(CampaignLevel(first)));
}

// The Jump tutorial points at slot 0 of one block; once the opening run has seated whoever could go, the person that
// Jump sends must fit it.
TEST(TutorialLevels, TheJumpLevelHasTheTaughtSeatFreeForThePersonThatJumpSends)
{
    const TutorialCfModel tutorial;
    const LevelCfModel level = CampaignLevel(tutorial.levelUnlockBoosterJump);
    const auto taught = static_cast<size_t>(tutorial.tutBoosterJumpSeatIndex);
    ASSERT_LT(taught, level.listSeatObject.size());
    BoardPlay board(level);
    board.SendPeople();

    std::optional<UserObjectCfModel> sent;
    for (int32_t gate = 0; gate < LevelCfModel::GateCount && !sent; ++gate) {
        std::vector<UserObjectCfModel> queue;
        std::ranges::copy_if(level.listUserObject, std::back_inserter(queue),
                             [gate](const UserObjectCfModel& user) { return user.gate == gate; });
        if (const auto head = static_cast<size_t>(board.Heads()[static_cast<size_t>(gate)]); head < queue.size())
            sent = queue[head];
    }
    ASSERT_TRUE(sent);
    const ObjectType seat = level.listSeatObject[taught].type;
    EXPECT_TRUE(seat == sent->type || (sent->type == ObjectType::Cyan && seat == ObjectType::Gray));
    EXPECT_EQ(board.Slots()[taught].front(), FreeSlot);
}

}
