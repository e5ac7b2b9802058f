#include "Drive/BoardView.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

// One campaign level, counted from 0, played in the real game by pointer drags.
class CampaignJourney : public GameFixture, public testing::WithParamInterface<int32_t> {};

int32_t CampaignFileCount()
{
    const auto folder = std::filesystem::path(MIVORA_SOURCE_DIR) / "assets/levels/campaign";
    return static_cast<int32_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}

TEST_P(CampaignJourney, TheStoredSolutionWinsTheLevelInTheGame)
{
    const int32_t level = GetParam();
    WriteRecord("GameplayDbModel", fmt::format(R"({{"levelSelected":{0},"levelHighest":{0}}})", level));
    WriteRecord("ShopDbModel", R"({"removeAd":true})");
    Start();
    Wait(1);
    GameplayController::Instance()->PlayCampaign();
    Drive::Solve(*driver);
    EXPECT_EQ(Progress().dataModel.levelHighest, level + 1);
    EXPECT_GT(GameplayController::Instance()->TimeLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CampaignJourney, testing::Range(0, CampaignFileCount()));

}
