/*
 * Drives the league popups in a running game on a clock that the tests move: a test starts the
 * game, shifts the time within or past the league week, taps widgets and reads back texts, rows,
 * wallet and record. The record is shared state, since tests write tier and points straight into
 * it and the popups show them. The list takes several frames to build, so its rows are read after
 * the build has ended. Once the week is over, the path leads from the list to the end popup, then
 * to the tier ladder and back to the list.
 */
#include "Engine/UI/ScrollView.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Ranking/PopupRankingCtrl.h"
#include "Features/Ranking/PopupRankingEndCtrl.h"
#include "Features/Ranking/PopupRankingInfoCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/PopupController.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

constexpr int64_t Day = 24 * 60 * 60;

class RankingPopupTest : public GameFixture {
protected:
    // A player past the league's level, on the home screen, without ads in the way.
    void StartInTheLeague(int levelHighest = 40)
    {
        // The record is written before the game starts, because the start is what loads it.
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
        StartAtHomeAfterAd(levelHighest);
    }

    // These accessors fetch the singleton anew on each call, so they still hold after a test has
    // started the game a second time. A reference kept across a start would not.
    static RankingManager& League() { return *RankingManager::Instance(); }
    static RankingDbModel& Record() { return League().dataModel; }
    static PopupRankingCtrl& Popup() { return *PopupRankingCtrl::Instance(); }
    static Object& MapButton(std::string_view part)
    {
        return *GameUITabMapCtrl::Instance()->GetObject().Find("btnRanking")->Find(part);
    }

    void PastTheEnd(int64_t seconds)
    {
        // The shift is relative to the present moment: with the end 1000 seconds away and 60 asked
        // for, the clock moves by 1060. It can also be negative when the clock is already further
        // on.
        driver->MoveClock(static_cast<double>(Record().endTime + seconds - driver->Now()));
    }

    void TapAndSettle(std::string_view widget)
    {
        driver->Tap(widget);
        Wait(0.6);
    }

    // Opens the league from the map tab and waits until its list stands.
    void OpenTheLeague()
    {
        // An ASSERT that fails in here leaves only this helper, and the calling test runs on, so
        // later failures in a test may just follow from this one.
        TapAndSettle("btnRanking");
        ASSERT_THAT(Popups(), ElementsAre("PopupRankingCtrl"));
        WaitForTheList();
    }

    void WaitForTheList()
    {
        // Gives the build at most 40 waits of a quarter second, 10 seconds in all, so a build that
        // hangs fails the check below instead of blocking the run.
        for (int i = 0; i < 40 && Popup().IsBuilding(); ++i)
            Wait(0.25);
        ASSERT_FALSE(Popup().IsBuilding());
    }

    static std::vector<Object*> Section(std::string_view name)
    {
        // The rows come in child order, which the tests take as the order of rank within the
        // section.
        return Popup().GetObject().Find(name)->LivingChildren();
    }

    static bool Shows(const Object& row, std::string_view part) { return row.Find(part)->IsActiveSelf(); }
    static RankingUserUICtrl::Frame FrameOf(const Object& row) { return row.Get<RankingUserUICtrl>()->ShownFrame(); }
    static bool IsPlayers(const Object* row) { return FrameOf(*row) == RankingUserUICtrl::Frame::MatchUser; }
    static std::string TextIn(const Object& row, std::string_view part)
    {
        return row.Find(part)->Get<Text>()->GetText();
    }
};

}

TEST_F(RankingPopupTest, TheMapButtonIsLockedBelowItsLevelThenCountsDownTheWeekAndTellsOfItsEnd)
{
    // Level 20 is too low, so the tap opens no popup and shows a message instead.
    StartInTheLeague(20);
    TapAndSettle("btnRanking");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(TextOf("txtMsg"), "Unlocks at level 30");

    // A highest level of 29 is already enough, although the message speaks of level 30.
    StartInTheLeague(29);
    // The fixture's day is a Wednesday shortly after noon, so a little under four days and twelve
    // hours remain until Monday, and the label cuts that down to whole hours.
    EXPECT_EQ(MapButton("txtLabel").Get<Text>()->GetText(), "4d11h");
    EXPECT_FALSE(MapButton("notify").IsActiveSelf());
    PastTheEnd(0);
    // The label and the badge follow the clock about once a second, so the wait is slightly longer
    // than that.
    Wait(1.1);
    EXPECT_EQ(MapButton("txtLabel").Get<Text>()->GetText(), "Ended");
    EXPECT_TRUE(MapButton("notify").IsActiveSelf());
    OpenTheLeague();
    EXPECT_TRUE(IsShown("btnFinish"));
}

TEST_F(RankingPopupTest, TheListStandsThePlayerAboveEqualScoresInThreeFramedSections)
{
    StartInTheLeague();
    Record().curRank = 2;
    League().configModel.listRankConfig[2].numbRankUp = 30;
    League().configModel.listRankConfig[2].numbRankDown = 30;
    // Position 50 lies between the 30 that rise and the 30 that fall, so the new league stays in
    // tier 2 and its opponents are drawn for that tier. The check below guards this, as the
    // section sizes set above belong to tier 2.
    League().StartNewLeague(50);
    ASSERT_EQ(Record().curRank, 2);
    driver->MoveClock(3 * Day);
    const int32_t step = League().ScoreStep(driver->Now());
    // As many points as the opponent in the middle of the list, who has fewer than those above.
    Record().curPoint = League().PointOf(Record().listUser[45], step);
    // The position is computed rather than taken to be 45: if opponent 44 has the same template
    // and thus the same score, the player stands above both, at 44.
    const int32_t expected = League().UserRank(driver->Now());
    ASSERT_GT(expected, 0);
    OpenTheLeague();

    EXPECT_EQ(Popup().UserRank(), expected);
    const auto up = Section("listUserRankingUp");
    const auto keep = Section("listUserRankingKeep");
    const auto down = Section("listUserRankingDown");
    ASSERT_EQ(up.size(), 30);
    ASSERT_EQ(keep.size(), 40);
    ASSERT_EQ(down.size(), 30);
    // Joined from top to bottom, the three sections make one list in which the index of a row is
    // its rank counted from zero.
    std::vector<Object*> rows = up;
    rows.insert(rows.end(), keep.begin(), keep.end());
    rows.insert(rows.end(), down.begin(), down.end());
    for (size_t r = 0; r < rows.size(); ++r) {
        const bool isPlayer = static_cast<int32_t>(r) == expected;
        EXPECT_EQ(TextIn(*rows[r], "txtRankIndex"), std::to_string(r + 1));
        using enum RankingUserUICtrl::Frame;
        // With 100 rows, 0 to 29 rise, 30 to 69 stay and 70 to 99 fall. The player's own frame
        // takes precedence over that of the section.
        EXPECT_EQ(FrameOf(*rows[r]), isPlayer ? MatchUser : r < 30 ? RankUp : r >= 70 ? RankDown : None) << r;
    }
    // The opponent with the same score stands right below the player.
    EXPECT_EQ(TextIn(*rows[expected], "txtPoint"), std::to_string(Record().curPoint));
    EXPECT_EQ(TextIn(*rows[expected + 1], "txtPoint"), std::to_string(Record().curPoint));
    // The player is not in listUser, so opponents from that position on stand one row lower: row
    // expected + 1 shows listUser[expected].
    EXPECT_EQ(TextIn(*rows[expected + 1], "txtUsername"), Record().listUser[expected].name);
    EXPECT_TRUE(Popup().GetObject().Find("objSplitRankUp")->IsActiveSelf());
    EXPECT_TRUE(Popup().GetObject().Find("objSplitRankDown")->IsActiveSelf());
    EXPECT_TRUE(IsShown("btnContinue"));
    EXPECT_FALSE(IsShown("btnFinish"));
}

TEST_F(RankingPopupTest, PointsThatArriveDuringABuildBuildTheListOnceMore)
{
    StartInTheLeague();
    driver->MoveClock(3 * Day);
    TapAndSettle("btnRanking");
    ASSERT_TRUE(Popup().IsBuilding());
    // The tickets arrive while the list is half built and count as points. They lift the player to
    // the top, so a list that kept the earlier standing would report a different rank than 0.
    Wallet().ChangeTicket(5000);
    WaitForTheList();
    EXPECT_EQ(Popup().UserRank(), 0);
}

// A new configuration that shrinks the league while its list builds up: the player, who has fewer points than
// everybody, ends the list right after the last opponent that is left, and no row stands beyond it.
TEST_F(RankingPopupTest, ALeagueThatShrinksDuringABuildEndsWithItsLastOpponent)
{
    StartInTheLeague();
    RankingRemoteModel remote = League().configModel.ToJson();
    remote.r[0].n = 20;
    // The remote value stays at 20 users from here on, while the test sets the running model back
    // to 100 below. Reloading the remote configuration in mid-build is then what shrinks the
    // league.
    SetRemote({{"ranking_config", WriteJson(remote).Dump()}});
    StartInTheLeague();
    ASSERT_EQ(Record().curRank, 0);
    League().configModel.listRankConfig[0].numbUser = 100;
    League().StartNewLeague(50);
    ASSERT_EQ(Record().listUser.size(), 99);
    driver->MoveClock(3 * Day);
    // Minus one lies below even an opponent without points, so the player is last: rank 99 behind
    // 99 opponents.
    Record().curPoint = -1;
    ASSERT_EQ(League().UserRank(driver->Now()), 99);

    TapAndSettle("btnRanking");
    ASSERT_TRUE(Popup().IsBuilding());
    League().ReloadRemoteConfig();
    ASSERT_EQ(Record().listUser.size(), 19);
    // Keeps the largest rank seen in any sampled frame. It starts at -1, so the final comparison
    // with 19 also proves that the player was placed at all.
    int32_t lowest = -1;
    for (int frame = 0; frame < 1000 && Popup().IsBuilding(); ++frame) {
        Wait(0.02);
        lowest = std::max(lowest, Popup().UserRank());
    }
    ASSERT_FALSE(Popup().IsBuilding());
    EXPECT_EQ(lowest, 19) << "the player never stood beyond the league";
    // The 19 opponents that are left and the player make 20 rows, however they are spread over the
    // sections.
    EXPECT_EQ(Section("listUserRankingUp").size() + Section("listUserRankingKeep").size()
                  + Section("listUserRankingDown").size(),
              20);
}

TEST_F(RankingPopupTest, AnEndedWeekOffersFinishAndBadgesThePlayersReward)
{
    StartInTheLeague();
    PastTheEnd(60);
    OpenTheLeague();
    EXPECT_FALSE(IsShown("btnContinue"));
    EXPECT_TRUE(IsShown("btnFinish"));
    EXPECT_EQ(TextOf("txtTimeLeftRanking"), "Ended");
    // A player without points ends low in Bronze, and there is no tier below to fall to, so the
    // row is looked for among those that keep their tier.
    const auto rows = Section("listUserRankingKeep");
    const auto player = std::ranges::find_if(rows, IsPlayers);
    ASSERT_NE(player, rows.end());
    EXPECT_TRUE(Shows(**player, "notifyReward"));
}

TEST_F(RankingPopupTest, ThePlayersRowIsPinnedToTheEdgeThatItIsScrolledPast)
{
    StartInTheLeague();
    driver->MoveClock(3 * Day);
    // A score from the middle of the list puts the player's row below what is visible when the
    // popup opens.
    Record().curPoint = League().PointOf(Record().listUser[50], League().ScoreStep(driver->Now()));
    OpenTheLeague();
    // The pinned row hangs under one of two holders, so the search starts at the holders' common
    // parent and finds it under either.
    Object& pinned = *Popup().GetObject().Find("userRankingPosTop")->Parent()->Find("userRanking");
    // The name of the parent tells the edge, and counts only while the row is active.
    const auto pinnedTo = [&] { return pinned.IsActive() ? pinned.Parent()->name : std::string("nowhere"); };
    EXPECT_EQ(pinnedTo(), "userRankingPosBottom");

    auto& view = *Popup().GetObject().Find("listRanking")->Get<ScrollView>();
    // At the far end of the list the player's real row has left through the top, so the pinned one
    // must change edges.
    view.SetOffset(view.MaxOffset());
    Wait(0.1);
    EXPECT_EQ(pinnedTo(), "userRankingPosTop");

    const auto rows = Section("listUserRankingKeep");
    const auto player = std::ranges::find_if(rows, IsPlayers);
    ASSERT_NE(player, rows.end());
    // With the real row in view there is nothing to pin.
    view.CenterOn(**player);
    Wait(0.1);
    EXPECT_EQ(pinnedTo(), "nowhere");
}

TEST_F(RankingPopupTest, TheEndSaysWhereThePlayerFinishedAndWhereTheTierGoes)
{
    StartInTheLeague();
    struct Case {
        int32_t rank;
        int32_t points;
        const char* markup;
        Color arrow;
    };
    const Color green{0, 1, 0, 1};
    const Color red{1, 0, 0, 1};
    // The green and blue parts are 235/255 and 4/255, written out in full because the brush colour
    // is compared exactly.
    const Color yellow{1, 0.92156863f, 0.015686275f, 1};
    // First place in Gold and in the top tier, the middle of Gold, and last place in Gold.
    for (const Case& finish :
         {Case{2, 100'000, "<color=green>1st</color>", green}, Case{5, 100'000, "<color=yellow>1st</color>", yellow},
          Case{2, -1, "<color=red>100th</color>", red}}) {
        // 100'000 points put the player first and -1 puts the player last, at 100th. Green marks a
        // rise, red a fall, and yellow a tier that stays: first place in tier 5 has nothing above
        // it.
        Record().curRank = finish.rank;
        Record().curPoint = finish.points;
        // Set again for each case, because the waits of the previous one have moved the clock on.
        PastTheEnd(60);
        OpenPopup<PopupRankingEndCtrl>(League().UserRank(driver->Now()), false);
        Wait(0.6);
        EXPECT_THAT(TextOf("txtUserRank"), HasSubstr(finish.markup));
        // The popup opened last is the last living child.
        const Object& popup = *PopupController::Instance()->popupLocation.LivingChildren().back();
        EXPECT_EQ(popup.Find("imgArrowNextRank")->Get<Image>()->brush.top, finish.arrow);
        // Closed and waited out, so that the next case does not read the texts of this popup.
        PopupController::Instance()->CloseAll();
        Wait(0.6);
    }
}

TEST_F(RankingPopupTest, ClaimFinishesTheWeekAndPaysOnceThenTheLadderLeadsBackToTheNewWeek)
{
    StartInTheLeague();
    Record().curRank = 1;
    Record().curPoint = 100'000;
    PastTheEnd(60);
    // Copied before Claim, since CurrentTier is a different tier afterwards.
    const RewardList reward = League().CurrentTier().GetRwItem(0).listRwItem;
    ASSERT_EQ(reward[0].type, ItemType::Gold);
    const int64_t gold = Wallet().dataModel.gold;

    OpenTheLeague();
    TapAndSettle("btnFinish");
    ASSERT_THAT(Popups(), ElementsAre("PopupRankingEndCtrl"));
    EXPECT_EQ(Record().curRank, 1) << "nothing is finished before Claim";
    TapAndSettle("btnClaim");
    Wait(4);
    EXPECT_EQ(Wallet().dataModel.gold, gold + reward[0].value);
    EXPECT_EQ(Record().curRank, 2);
    EXPECT_EQ(Record().curPoint, 0);
    EXPECT_THAT(audio.played, Contains("SoundWin"));
    // The event reports the week that was finished, with its points, its position from zero and
    // its old tier, although the record has already moved on to tier 2.
    EXPECT_THAT(Events("ranking_finish"), Contains(HasSubstr(R"("point":"100000","top":"0","rank":"Sliver")")));

    ASSERT_THAT(Popups(), ElementsAre("PopupRankingInfoCtrl"));
    EXPECT_EQ(TextOf("txtRankName2"), "Gold");
    Wait(3);
    TapAndSettle("btnClose");
    ASSERT_THAT(Popups(), ElementsAre("PopupRankingCtrl"));
    WaitForTheList();
    EXPECT_EQ(TextOf("txtCurRankName"), "Gold");
    EXPECT_TRUE(IsShown("btnContinue"));

    // A second end popup for the week that was just finished pays nothing.
    OpenPopup<PopupRankingEndCtrl>(0, false);
    Wait(0.6);
    // The new week is still running, so there is no ended league to pay for: position 0 brings
    // neither gold nor a rise to tier 3.
    TapAndSettle("btnClaim");
    Wait(4);
    EXPECT_EQ(Wallet().dataModel.gold, gold + reward[0].value);
    EXPECT_EQ(Record().curRank, 2);
}

// The ladder writes the tiers' own names in every language; only the misspelt one is mended.
TEST_F(RankingPopupTest, TheLadderWritesTheTiersOwnNamesInEveryLanguage)
{
    StartInTheLeague();
    // The language is changed before the popup opens, so the names are written with German already
    // set.
    LocalizationManager::Instance()->ChangeLanguage(SystemLanguage::German);
    OpenPopup<PopupRankingInfoCtrl>(false);
    Wait(3);
    const std::array names{"Bronze", "Silver", "Gold", "Diamond", "Master", "Challenge"};
    for (size_t rank = 0; rank < names.size(); ++rank)
        EXPECT_EQ(TextOf(fmt::format("txtRankName{}", rank)), names[rank]);
}

TEST_F(RankingPopupTest, TheStartOfPlayShowsAFinishedWeekOnceADay)
{
    const LocalDay today = [this] {
        Start();
        return LocalDay::Today();
    }();
    // The flags are stored with today's date and mark the other start popups as shown, which
    // leaves the league as the one that may still open.
    WriteRecord("QuestDbModel", fmt::format(R"({{"year":{},"dayOfYear":{},"openDailyRewardFromStartToday":true,
        "openMailboxFromStartToday":true,"openStarterPackFromStartToday":true,"openSpecialShopFromStartToday":true,
        "openBadgeLeagueFromStartToday":false,"openLevelRaceFromStartToday":true}})",
                                            today.year, today.dayOfYear));
    // This week is 604'800 seconds long and ends at the Monday midnight before the fixture's
    // Wednesday, so it has already ended when the game starts.
    WriteRecord("RankingDbModel", R"({"startTime":1780876800,"endTime":1781481600,"rankVer":1})");
    StartInTheLeague();
    ASSERT_THAT(Popups(), ElementsAre("PopupRankingCtrl"));
    WaitForTheList();
    TapAndSettle("btnFinish");
    TapAndSettle("btnClaim");
    Wait(3);
    TapAndSettle("btnClose");
    WaitForTheList();
    TapAndSettle("btnContinue");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(QuestManager::Instance()->dataModel.openBadgeLeagueFromStartToday);

    Quit();
    // The same ended week is put back, but the flag for today is now set, so the second start
    // opens nothing.
    WriteRecord("RankingDbModel", R"({"startTime":1780876800,"endTime":1781481600,"rankVer":1})");
    StartInTheLeague();
    EXPECT_THAT(Popups(), IsEmpty());
}

}
