#include "Drive/BoardView.h"
#include "Engine/Core/Strings.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/LevelDesign/LevelFiles.h"
#include "Support/GameFixture.h"

#include <regex>

namespace YmoGames::Tests {

namespace {

const std::filesystem::path LevelsRoot = std::filesystem::path(MIVORA_SOURCE_DIR) / "assets/levels";
const std::filesystem::path SolutionsRoot = std::filesystem::path(MIVORA_SOURCE_DIR) / "tests/solutions";

// The names of a kind's level files, without ".json", in order. Each becomes a test of its own, so that ctest spreads
// the levels over its jobs and a failure names its level.
std::vector<std::string> LevelNames(std::string_view kind, const std::regex& pattern)
{
    std::vector<std::string> names;
    if (std::filesystem::is_directory(LevelsRoot / kind))
        for (const auto& entry : std::filesystem::directory_iterator(LevelsRoot / kind))
            if (std::regex_match(entry.path().filename().string(), pattern))
                names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& info)
{
    return std::regex_replace(info.param, std::regex("-"), "_");
}

// The board is built one step a frame.
constexpr int FramesToBuild = 600;

// Plays a level in the real game by its stored solution, with pointer drags, and expects the win in time.
class LevelJourney : public GameFixture {
protected:
    void Play(int32_t level, const std::optional<LevelCfModel>& replacement, const std::filesystem::path& solution)
    {
        WriteRecord("GameplayDbModel", fmt::format(R"({{"levelSelected":{0},"levelHighest":{0}}})", level));
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
        // A player who has been shown the lessons of these levels, which would otherwise stand over the board.
        WriteRecord("TutorialDbModel", R"({"tutGraySeatStatus":true,"tutBoosterTimeStatus":true,
                                           "tutBoosterJumpStatus":true,"tutBoosterAreaStatus":true})");
        Start();
        Wait(1);
        if (replacement)
            Progress().configModel.listLevel.assign(1, *replacement);
        // The level screen takes the home screen's place, as the Play button has it, so that no home button covers
        // the board.
        GameUIGameplayCtrl::Instance()->SetActive(true);
        GameUIHomeCtrl::Instance()->SetActive(false);
        GameplayController::Instance()->PlayCampaign();
        for (int frame = 0; frame < FramesToBuild && !GameplayController::Instance()->GameplayRunning(); ++frame)
            driver->Step();
        Drive::PlaySolution(*driver, ReadRequiredFile(solution));
        EXPECT_EQ(Progress().dataModel.levelHighest, level + 1);
        EXPECT_GT(GameplayController::Instance()->TimeLeft(), 0);
    }
};

class CampaignJourney : public LevelJourney, public testing::WithParamInterface<std::string> {};
class ChallengeJourney : public LevelJourney, public testing::WithParamInterface<std::string> {};

}

TEST_P(CampaignJourney, TheStoredSolutionWinsTheLevelInTheGame)
{
    const int32_t level = std::stoi(GetParam()) - 1;
    Play(level, std::nullopt, SolutionsRoot / "campaign" / (GetParam() + ".json"));
}

// A sub-level is played in the place of a campaign level past the intro; how the challenge runs from one sub-level to
// the next is the challenge's own business.
TEST_P(ChallengeJourney, TheStoredSolutionWinsTheSubLevelInTheGame)
{
    const std::filesystem::path file = std::filesystem::path("challenge") / (GetParam() + ".json");
    Play(30, ParseLevelFile(ReadRequiredFile(LevelsRoot / file), file), SolutionsRoot / file);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CampaignJourney,
                         testing::ValuesIn(LevelNames("campaign", std::regex(R"(\d{4}\.json)"))), TestName);
INSTANTIATE_TEST_SUITE_P(EveryLevel, ChallengeJourney,
                         testing::ValuesIn(LevelNames("challenge", std::regex(R"(\d{2}-\d+\.json)"))), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ChallengeJourney);

}
