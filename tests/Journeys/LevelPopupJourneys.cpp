/*
 * Follows one campaign level from its start popup through the win and the claim back to the home
 * screen, then checks the saved progress, wallet and events.
 */
#include "Drive/BoardView.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class LevelPopupJourney : public GameFixture {
protected:
    // A player at level 11 with a streak of four wins, no gold and no ads.
    void SetUp() override
    {
        WriteRecord("GameplayDbModel", R"({"levelSelected":10,"levelHighest":10,"winStreakPoint":4})");
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
        Start();
        Wait(2);
    }

    // Plays the level in play to its end, by its solution where the people do not find their seats by themselves.
    void PlayToTheEnd(std::string_view resultPopup)
    {
        const auto isShown = [&] { return Popups() == std::vector<std::string>{std::string(resultPopup)}; };
        // Waits up to 10 seconds for the level to win itself. The solver is called just if the
        // board is still running without a result, and then the popup gets up to 20 seconds more.
        for (int i = 0; i < 20 && !isShown(); ++i)
            Wait(0.5);
        if (!isShown() && GameplayController::Instance()->GameplayRunning())
            Drive::Solve(*driver);
        for (int i = 0; i < 40 && !isShown(); ++i)
            Wait(0.5);
        ASSERT_THAT(Popups(), ElementsAre(resultPopup));
    }
};

}

TEST_F(LevelPopupJourney, FromTheLevelStartThroughAWinBackHomeWithTheRewardSaved)
{
    GameUIGameplayCtrl::Instance()->PlayCampaign();
    Wait(0.5);
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl"));
    EXPECT_EQ(TextOf("txtTitle"), "Level 11");
    driver->Tap("btnPlay");
    PlayToTheEnd("PopupLevelCompleteCampaignCtrl");

    Wait(5);
    // Taken before the claim leaves the level, to be compared with the saved wallet.
    const int32_t tickets = GameplayController::Instance()->TicketCollected();
    EXPECT_EQ(TextOf("txtGoldReward"), "x35") << "10 for the level and 25 for the streak's second tier";
    driver->Tap("btnClaim");
    Wait(3);

    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(GameUIHomeCtrl::Instance()->IsActive());
    EXPECT_FALSE(GameUIGameplayCtrl::Instance()->IsActive());
    const Json progress = ReadRecord("GameplayDbModel");
    // The index 10 shown as level 11 moves up by one, and the streak goes from 4 to 5.
    EXPECT_EQ(progress["levelHighest"], Json(11));
    EXPECT_EQ(progress["winStreakPoint"], Json(5));
    const Json wallet = ReadRecord("CurrencyDbModel");
    // The player began with no gold, so the balance is the reward alone: 10 + 25 = 35.
    EXPECT_EQ(wallet["gold"], Json(35));
    EXPECT_EQ(wallet["ticket"], Json(tickets));
    EXPECT_THAT(Events("level_complete"), ElementsAre(HasSubstr(R"("level":"11")")));
    EXPECT_THAT(Events("coin_earn"), Contains(HasSubstr(R"("placement":"win_campaign")")));
}

}
