/*
 * Drives three player journeys and checks them against the screen, the saved records and the event
 * log. The fixture stores a wallet first; the tests then act by taps, direct calls on the
 * controllers and timed waits, and read the records back to see what was saved. Two journeys spend
 * boosters, one inside a running level and one from the level-start popup, and the third quits in
 * the middle of a level and starts again. Levels are stored by a zero-based index while the log
 * counts from one, so index 20 is logged as 21.
 */
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/LevelRunTests.h"

namespace YmoGames::Tests {

namespace {

// A player past every booster's unlock, with two of each in stock, who has tried each once before.
class BoosterJourney : public LevelRunTest {
protected:
    void SetUp() override
    {
        // Boosters used in a level and those picked before it have separate stock and use lists,
        // so a test can tell which kind was spent. The abandoned level below is charged against
        // these five hearts.
        WriteRecord("CurrencyDbModel", R"({"heart":5,"gold":0,"listBooster":[2,2,2],"listBoosterUsed":[1,1,1],
                                           "listBoosterPre":[2,2,2],"listBoosterPreUsed":[1,1,1]})");
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
    }

    // Taps the middle of the nth visible widget of that name, as a finger would.
    void TapNth(std::string_view name, size_t nth)
    {
        std::vector<Vec2> centres;
        // The screen is dumped afresh on each call, since an earlier tap may have changed it.
        const Json dump = driver->Dump();
        for (const Json& widget : dump["widgets"].ItemsOrNone()) {
            if (widget["name"].TextOr("") != name)
                continue;
            // A missing or non-numeric field reads as 0. A widget at x 100 with width 40 gets the
            // centre 100 + 40 / 2 = 120.
            const auto at = [&](std::string_view key) {
                return static_cast<float>(widget[key].AsNumber().value_or(0));
            };
            centres.push_back({at("x") + at("w") / 2, at("y") + at("h") / 2});
        }
        // This stops an index past the end from being used, but a fatal assertion leaves just this
        // helper, and the calling test runs on.
        ASSERT_LT(nth, centres.size()) << name;
        driver->TapAt(centres[nth]);
    }

    static std::vector<int32_t> Numbers(const Json& list)
    {
        std::vector<int32_t> numbers;
        // An entry that is no number becomes -1 instead of being dropped, so the others keep their
        // places.
        for (const Json& item : list.ItemsOrNone())
            numbers.push_back(static_cast<int32_t>(item.AsNumber().value_or(-1)));
        return numbers;
    }
};

}

TEST_F(BoosterJourney, EachBoosterTappedInALevelIsTakenFromTheSavedStockAndLogged)
{
    // The queue is walled in by two boxes, so nobody walks and the red seat is the Jump's to give.
    Play(Board(5, 3, {{1, 0, ObjectType::BlockBox}, {0, 1, ObjectType::BlockBox}, {3, 2, ObjectType::Red}},
               {{0, ObjectType::Red}, {0, ObjectType::Red}}));

    driver->Tap("boosterTime");
    Wait(0.5);
    EXPECT_TRUE(IsShown("imgFreezeTimeFront"));

    driver->Tap("boosterJump");
    Wait(0.3);
    ASSERT_TRUE(Level().OnTriggerBoosterJump());
    // Cells are numbered row by row: on a board five wide, the red seat at column 3, row 2 is 2 *
    // 5 + 3 = 13. The Area booster comes later because it widens the rows to 6, which changes the
    // numbering.
    TapCell(13);
    Wait(2);
    EXPECT_TRUE(Level().listUserObj[0]->endActionMove);
    EXPECT_EQ(SeatAt(2).listSlot[0], 0);

    driver->Tap("boosterArea");
    Wait(2);
    EXPECT_EQ(Level().LevelConfig()->mapSizeW, 6);

    const Json wallet = ReadRecord("CurrencyDbModel");
    EXPECT_THAT(Numbers(wallet["listBooster"]), ElementsAre(1, 1, 1));
    EXPECT_THAT(Numbers(wallet["listBoosterUsed"]), ElementsAre(2, 2, 2));
    EXPECT_THAT(Events("booster_spend"),
                ElementsAre(HasSubstr(R"("name":"Time","level":"21")"), HasSubstr(R"("name":"Jump","level":"21")"),
                            HasSubstr(R"("name":"Area","level":"21")")));
    EXPECT_TRUE(Level().GameplayRunning()) << "one red guest still waits";
}

TEST_F(BoosterJourney, EachPreBoosterPickedAtTheStartIsPaidFromTheStockAndPlayed)
{
    WriteRecord("GameplayDbModel", R"({"levelSelected":20,"levelHighest":20})");
    Start();
    Wait(2);
    ASSERT_TRUE(GameUIHomeCtrl::Instance()->IsActive());
    // Two red guests and two free red seats: the Jump flies both in.
    auto& levels = Progress().configModel.listLevel;
    // The list can grow here but not shrink. New places are filled with copies of the first level,
    // so the list must not be empty.
    levels.resize(std::max<size_t>(levels.size(), PlayedLevel + 1), levels.front());
    // No seat is yellow, so the yellow guest stays behind and the level is not won when the two
    // red ones land.
    levels[PlayedLevel] =
        Board(5, 3, {{1, 0, ObjectType::BlockBox}, {0, 1, ObjectType::BlockBox}, {2, 2, ObjectType::Red, 2}},
              {{0, ObjectType::Red}, {0, ObjectType::Red}, {0, ObjectType::Yellow}});
    const Json before = ReadRecord("CurrencyDbModel");

    GameUIGameplayCtrl::Instance()->PlayCampaign();
    Wait(0.5);
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl"));
    for (size_t item = 0; item < 3; ++item)
        TapNth("btnBoosterPre", item);
    driver->Tap("btnPlay");
    // Polls for at most 40 * 0.25 = 10 seconds and goes on as soon as the board takes moves; the
    // assertion below catches a timeout.
    for (int i = 0; i < 40 && !Level().IsReadyForMove(); ++i)
        Wait(0.25);
    ASSERT_TRUE(Level().IsReadyForMove());

    EXPECT_THAT(Level().DictBoosterPreSelected(), ElementsAre(true, true, true));
    EXPECT_TRUE(IsShown("tagX2Ticket"));
    EXPECT_EQ(Level().TimeLeft(), 60 + Progress().configModel.boosterPreTimeValue);
    // The tickets count once they have flown to the counter.
    Wait(2);
    EXPECT_EQ(Level().TicketCollected(), 4) << "two guests flew in, each paying double";
    EXPECT_GE(SeatAt(2).listSlot[0], 0);
    EXPECT_GE(SeatAt(2).listSlot[1], 0);

    const Json wallet = ReadRecord("CurrencyDbModel");
    EXPECT_THAT(Numbers(before["listBoosterPre"]), ElementsAre(2, 2, 2));
    EXPECT_THAT(Numbers(wallet["listBoosterPre"]), ElementsAre(1, 1, 1));
    EXPECT_THAT(Numbers(wallet["listBoosterPreUsed"]), ElementsAre(2, 2, 2));
    EXPECT_THAT(Events("booster_pre_spend"),
                ElementsAre(HasSubstr(R"("name":"X2Ticket","level":"21")"), HasSubstr(R"("name":"Time","level":"21")"),
                            HasSubstr(R"("name":"Jump","level":"21")")));
}

TEST_F(BoosterJourney, AGameEndedInsideALevelTakesItsHeartAtTheNextStartAndKeepsTheProgress)
{
    WriteRecord("GameplayDbModel", R"({"levelSelected":10,"levelHighest":10,"winStreakPoint":4})");
    Start();
    Wait(2);
    GameUIGameplayCtrl::Instance()->PlayCampaign();
    Wait(0.5);
    ASSERT_THAT(Popups(), ElementsAre("PopupLevelStartCtrl"));
    driver->Tap("btnPlay");
    for (int i = 0; i < 40 && !Level().IsReadyForMove(); ++i)
        Wait(0.25);
    ASSERT_TRUE(Level().IsReadyForMove());
    // This saved flag is what outlasts the quit. The next start finds it set, takes the heart and
    // the streak, and clears it, which is why a further start charges nothing.
    EXPECT_EQ(ReadRecord("GameplayDbModel")["isPlayLevel"], Json(true));

    Quit();
    Start();
    Wait(1);

    EXPECT_EQ(Wallet().dataModel.heart, 4);
    const Json progress = ReadRecord("GameplayDbModel");
    EXPECT_EQ(progress["isPlayLevel"], Json(false));
    EXPECT_EQ(progress["levelHighest"], Json(10));
    EXPECT_EQ(progress["levelSelected"], Json(10));
    EXPECT_EQ(progress["retryCount"], Json(0)) << "an abandoned level is no retry";
    EXPECT_EQ(progress["winStreakPoint"], Json(0));
    EXPECT_EQ(ReadRecord("CurrencyDbModel")["heart"], Json(4));
    EXPECT_THAT(Events("level_lose"), IsEmpty());
    EXPECT_THAT(Events("level_start"), ElementsAre(HasSubstr(R"("level":"11")")));

    // Only once: the next start finds nothing abandoned.
    Quit();
    Start();
    EXPECT_EQ(Wallet().dataModel.heart, 4);
}

}
