/*
 * Checks the challenge mode from its saved record up to its list popup: unlocking by campaign
 * level, keeping the best run, mending old records, and refusing to start what is locked. Most
 * tests write records, start the game at a campaign level, and then act through the manager or
 * through taps on the list. Challenges are stored by an index from 0 but shown and named from 1,
 * so index 1 is "Level 2" and btnChallenge2. A status of -1 means never tried, and 0 or more is
 * the number of sub-levels won in the best run.
 */
#include "Engine/UI/Text.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/Popup/PopupLevelStartChallengeCtrl.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

// The default level of 120 lies between the unlock levels 100 and 150, so the first two challenges
// are open and the third is locked.
class ChallengeTest : public GameFixture {
protected:
    static ChallengeManager& Challenges() { return *ChallengeManager::Instance(); }

    // A player past the second challenge's level, with the record given.
    void StartWith(std::string_view challengeRecord, int levelHighest = 120)
    {
        WriteRecord("ShopDbModel", R"({"removeAd":true})");
        // An empty string writes no challenge record, so the manager starts from its defaults.
        if (!challengeRecord.empty())
            WriteRecord("ChallengeDbModel", challengeRecord);
        StartAtHomeAfterAd(levelHighest);
    }

    // The reference is good until the popup closes; after that Instance() is empty and the list
    // has to be opened again.
    PopupChallengeCtrl& OpenList()
    {
        OpenPopup<PopupChallengeCtrl>(GameplayMode::ChallengeCrazy);
        Wait(1.2);
        return *PopupChallengeCtrl::Instance();
    }

    // level is the cell's index from 0, and part has to name an object inside that cell, since the
    // lookup is dereferenced.
    static const Object& Part(const PopupChallengeCtrl& popup, size_t level, std::string_view part)
    {
        return *popup.Cells()[level].GetObject().Find(part);
    }

    // Writes '*' for a star won and '.' for a slot still empty, and leaves hidden slots out, so
    // the length tells how many sub-levels the cell offers: "**." is two won of three.
    static std::string Stars(const PopupChallengeCtrl& popup, size_t level)
    {
        std::string stars;
        for (int i = 0; i < ChallengeLevelUICtrl::StarCount; ++i) {
            if (Part(popup, level, fmt::format("starSlot{}", i)).IsActiveSelf())
                stars += Part(popup, level, fmt::format("star{}", i)).IsActiveSelf() ? '*' : '.';
        }
        return stars;
    }

    static const Object& ChallengeButton() { return *GameUIHomeCtrl::Instance()->GetObject().Find("btnChallenge"); }

    // Reads the list in memory, whereas ReadRecord shows what has reached the saved record.
    static std::string Status() { return WriteJson(Challenges().dataModel.listLevelCrazyStatus).Dump(); }
};

}

TEST_F(ChallengeTest, TheShippedChallengesOpenEveryFiftyLevelsAndStartUntried)
{
    // Level 30 is below the first unlock at 50, so no challenge is open and there is nothing to
    // notify about.
    StartWith("", 30);
    const auto& levels = Challenges().configModel.listLevelCrazy;
    ASSERT_EQ(levels.size(), 10u);
    size_t subLevels = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].levelUnlock, 50 * static_cast<int32_t>(i + 1));
        EXPECT_GE(levels[i].listLevel.size(), 3u);
        // A cell has StarCount star slots, so a challenge with more sub-levels could not show them
        // all.
        EXPECT_LE(levels[i].listLevel.size(), size_t{ChallengeLevelUICtrl::StarCount});
        subLevels += levels[i].listLevel.size();
    }
    EXPECT_EQ(subLevels, 39u);
    EXPECT_EQ(ReadRecord("ChallengeDbModel")["listLevelCrazyStatus"].Dump(), "[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]");
    EXPECT_FALSE(Challenges().hasNotify);
}

// The campaign's level hook opens the first challenge at its level, and the first run clears its badge.
TEST_F(ChallengeTest, TheBadgeFollowsTheCampaignUntilTheChallengeIsStarted)
{
    StartWith("", 47);
    const auto notify = [] { return ChallengeButton().Find("notify")->IsActiveSelf(); };
    EXPECT_TRUE(ChallengeButton().Find("lock")->IsActiveSelf());
    EXPECT_FALSE(Challenges().hasNotify);
    Progress().SavePassLevel(48);
    EXPECT_FALSE(Challenges().hasNotify);
    // Passing 49 is what reaches the unlock level of 50; passing 48 is one short.
    Progress().SavePassLevel(49);
    EXPECT_TRUE(Challenges().hasNotify);
    EXPECT_TRUE(notify());
    EXPECT_FALSE(ChallengeButton().Find("lock")->IsActiveSelf());

    // A run that has won nothing still turns the status from -1 to 0, and being tried is enough to
    // clear the badge.
    Challenges().SavePassLevelCrazy(0);
    EXPECT_FALSE(Challenges().hasNotify);
    EXPECT_FALSE(notify());
}

// A run stores how many sub-levels it has won so far; the best run stays, and only the chosen challenge changes.
TEST_F(ChallengeTest, TheBestRunOfTheChosenChallengeIsKept)
{
    StartWith(R"({"levelCrazySelected":1})");
    const struct {
        std::vector<int32_t> runs;
        int32_t kept;
        int reports;
    } cases[] = {
        {{0, 1, 2, 3}, 3, 4},
        {{0, 3, 0, 1}, 3, 2},
        {{0}, 0, 1},
        {{2, 2}, 2, 2},
    };
    for (const auto& [runs, kept, reports] : cases) {
        Challenges().ResetData();
        // ResetData also puts the choice back to challenge 0, so it has to be made again for each
        // case.
        Challenges().SelectLevelCrazy(1);
        // A listener hears once at once, and once for each change from then on.
        int heard = -1;
        // Declared after heard and so destroyed before it, which matters because the callback
        // writes to heard by reference.
        const Tracked listener;
        Challenges().AddCallbackChangeLevelData(listener, [&heard] { ++heard; });
        for (const int32_t run : runs)
            Challenges().SavePassLevelCrazy(run);
        EXPECT_EQ(Challenges().GetLevelCrazyStatus(1), kept);
        EXPECT_EQ(heard, reports);
        EXPECT_EQ(Challenges().GetLevelCrazyStatus(0), -1);
    }
    Wait(0.2);
    // Shows the last case alone, since each case began with a reset.
    EXPECT_EQ(ReadRecord("ChallengeDbModel")["listLevelCrazyStatus"].Dump(), "[-1,2,-1,-1,-1,-1,-1,-1,-1,-1]");
}

// A record from before two challenges were added, or one whose choice names no challenge, is mended at the start.
TEST_F(ChallengeTest, ASavedRecordIsBroughtInLineWithTheChallenges)
{
    // Choice 14 lies past the ten challenges and falls back to 0. The eight saved results keep
    // their places and two -1 are added at the end.
    StartWith(R"({"levelCrazySelected":14,"listLevelCrazyStatus":[3,0,2,-1,-1,-1,-1,-1],"levelNightmareSelected":2,)"
              R"("listLevelNightmareStatus":[1]})");
    const Json saved = ReadRecord("ChallengeDbModel");
    EXPECT_EQ(saved["listLevelCrazyStatus"].Dump(), "[3,0,2,-1,-1,-1,-1,-1,-1,-1]");
    EXPECT_EQ(saved["levelCrazySelected"], Json(0));

    Challenges().SelectLevelCrazy(1);
    // Valid indexes run from 0 to 9, so 10 is the first to be refused, and the choice stays at 1.
    Challenges().SelectLevelCrazy(10);
    EXPECT_EQ(Challenges().dataModel.levelCrazySelected, 1) << "no such challenge";
    Challenges().ResetData();
    EXPECT_EQ(Challenges().dataModel.levelCrazySelected, 0);
    EXPECT_EQ(Status(), "[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]");
    EXPECT_EQ(Challenges().dataModel.levelNightmareSelected, 2) << "the nightmare fields stay";
    EXPECT_EQ(WriteJson(Challenges().dataModel.listLevelNightmareStatus).Dump(), "[1]");
}

TEST_F(ChallengeTest, ACellShowsItsStarsItsBadgeOrItsLock)
{
    // Together with level 120 this gives one cell of each kind: tried, open but untried, and
    // locked.
    StartWith(R"({"listLevelCrazyStatus":[2,-1,-1]})");
    const PopupChallengeCtrl& popup = OpenList();
    ASSERT_EQ(popup.Cells().Size(), 10u);

    EXPECT_EQ(Stars(popup, 0), "**.") << "two of three sub-levels won";
    EXPECT_FALSE(Part(popup, 0, "iconNotify").IsActiveSelf());
    EXPECT_TRUE(Part(popup, 0, "objSelected").IsActiveSelf());
    EXPECT_EQ(Part(popup, 0, "txtLevel").Get<Text>()->GetText(), "Level 1");

    EXPECT_EQ(Stars(popup, 1), "....");
    EXPECT_TRUE(Part(popup, 1, "iconNotify").IsActiveSelf()) << "open and never tried";
    EXPECT_FALSE(Part(popup, 1, "objLock").IsActiveSelf());

    EXPECT_TRUE(Part(popup, 2, "objLock").IsActiveSelf());
    EXPECT_FALSE(Part(popup, 2, "txtLevel").IsActiveSelf());
    EXPECT_FALSE(Part(popup, 2, "iconNotify").IsActiveSelf());
    EXPECT_EQ(Part(popup, 2, "txtLevelUnlock").Get<Text>()->GetText(), "Level 150");
    EXPECT_EQ(TextOf("txtLevelSelected"), "Play Level 1");
}

TEST_F(ChallengeTest, ATapChoosesAnOpenChallengeAndMovesTheMark)
{
    StartWith("");
    const PopupChallengeCtrl& popup = OpenList();
    driver->Tap("btnChallenge3");
    Wait(0.2);
    EXPECT_EQ(Challenges().dataModel.levelCrazySelected, 0) << "a locked challenge is not chosen";

    driver->Tap("btnChallenge2");
    Wait(0.2);
    EXPECT_EQ(ReadRecord("ChallengeDbModel")["levelCrazySelected"], Json(1));
    EXPECT_FALSE(Part(popup, 0, "objSelected").IsActiveSelf());
    EXPECT_TRUE(Part(popup, 1, "objSelected").IsActiveSelf());
    EXPECT_EQ(TextOf("txtLevelSelected"), "Play Level 2");
    EXPECT_FALSE(popup.btnPlayCrazy.Get<Widget>()->isGrey);

    driver->Tap("btnPlayCrazy");
    Wait(0.6);
    EXPECT_THAT(Popups(), ElementsAre("PopupChallengeCtrl", "PopupLevelStartChallengeCtrl"));
    // Stays empty if no start popup is in the scene, and the comparison below then fails.
    std::string title;
    driver->GetRuntime().scene.Root().ForEach<PopupLevelStartChallengeCtrl>(
        [&title](const PopupLevelStartChallengeCtrl& start) { title = start.txtLevel.textDisplay.GetText(); });
    EXPECT_EQ(title, "Level 2");
}

// More challenges than cells: copies of the first cell are made, and go with the popup. The view scrolls to the
// chosen one but never past either end, nor at all when the list is shorter than its window.
TEST_F(ChallengeTest, TheListGrowsWithTheChallengesAndScrollsWithinItsEnds)
{
    StartWith("");
    // A reference to the live configuration, so the list popup shows these changes the next time
    // it is opened.
    auto& levels = Challenges().configModel.listLevelCrazy;
    levels.push_back(levels[0]);
    levels.push_back(levels[1]);
    const struct {
        size_t count;
        int32_t selected;
        bool atEnd;
    } cases[] = {{12, 11, true}, {12, 0, false}, {12, 40, true}, {3, 2, false}};
    for (const auto& [count, selected, atEnd] : cases) {
        const ChallengeLevelCfModel first = levels[0];
        levels.resize(count, first);
        // Written straight into the record, because SelectLevelCrazy would ignore 40.
        Challenges().dataModel.levelCrazySelected = selected;
        const PopupChallengeCtrl& popup = OpenList();
        EXPECT_EQ(popup.Cells().Size(), count);
        EXPECT_EQ(Part(popup, count - 1, "txtLevel").Get<Text>()->GetText().empty(), false);
        const ScrollView& view = popup.levelViewLayout;
        EXPECT_EQ(view.Offset(), atEnd ? view.MaxOffset() : 0.f) << count << " levels, " << selected << " chosen";
        EXPECT_EQ(view.MaxOffset() > 0, count > 3) << "twelve challenges need scrolling, three do not";
        // The popup has to be gone before the next case, so that its cells are made for the new
        // count.
        PopupChallengeCtrl::Instance()->ClosePopup();
        Wait(1);
        EXPECT_FALSE(PopupChallengeCtrl::Instance());
    }
}

TEST_F(ChallengeTest, TheNightmareTabOnlySaysItIsComing)
{
    StartWith("");
    // The message is expected in English even with the game set to Japanese.
    LocalizationManager::Instance()->ChangeLanguage(SystemLanguage::Japanese);
    const PopupChallengeCtrl& popup = OpenList();
    // The second press shows that the tab can be tapped again after the choice has gone back to
    // the first tab.
    for (int press = 0; press < 2; ++press) {
        driver->Tap("btnTabNightmare");
        Wait(0.2);
        EXPECT_EQ(TextOf("txtMsg"), "Coming Soon!");
        Wait(2.5);
        EXPECT_TRUE(popup.btnTabCrazy.IsOn());
        EXPECT_FALSE(popup.btnTabNightmare.IsOn());
        EXPECT_TRUE(IsShown("btnPlayCrazy"));
        EXPECT_EQ(popup.Cells().Size(), 10u);
    }
}

// However it comes to be chosen, a challenge that is not open yet is not started.
TEST_F(ChallengeTest, PlayDoesNotStartALockedChallenge)
{
    // Index 2 names a real challenge, so the start keeps it although level 120 has not opened it.
    StartWith(R"({"levelCrazySelected":2})");
    OpenList();
    driver->Tap("btnPlayCrazy");
    Wait(0.3);
    EXPECT_THAT(Popups(), ElementsAre("PopupChallengeCtrl"));
    EXPECT_EQ(TextOf("txtMsg"), "Unlocks at level 150");
    EXPECT_TRUE(PopupChallengeCtrl::Instance()->btnPlayCrazy.Get<Widget>()->isGrey);

    // The list's own button refuses, so the start popup is opened directly to try its button too.
    OpenPopup<PopupLevelStartChallengeCtrl>(GameplayMode::ChallengeCrazy);
    Wait(1);
    driver->Tap("btnLevelCrazy");
    Wait(0.5);
    EXPECT_THAT(Popups(), ElementsAre("PopupChallengeCtrl", "PopupLevelStartChallengeCtrl"));
    // The last way in goes past both popups; it must build no level, leave the status at -1 and
    // send no start event.
    GameUIGameplayCtrl::Instance()->PlayChallengeCrazy();
    Wait(0.5);
    EXPECT_FALSE(GameUIGameplayCtrl::Instance()->IsActive());
    EXPECT_FALSE(GameplayController::Instance()->IsBuilding());
    EXPECT_EQ(Challenges().GetLevelCrazyStatus(2), -1);
    EXPECT_THAT(Events("challenge_crazy_start"), IsEmpty());
}

// Short of gold for a pre-booster, the player is sent to the shop tab, and the list makes way for it.
TEST_F(ChallengeTest, GoingToTheGoldShopForAPreBoosterClosesTheList)
{
    // With no gold and no pre-boosters in stock, choosing one leads to the offer to buy it.
    WriteRecord("CurrencyDbModel", R"({"gold":0,"listBoosterPre":[0,0,0]})");
    StartWith("");
    OpenList();
    driver->Tap("btnPlayCrazy");
    Wait(0.6);
    driver->GetRuntime().scene.Root().ForEach<PopupLevelStartChallengeCtrl>(
        [](PopupLevelStartChallengeCtrl& start) { start.SelectBoosterPre(BoosterPreIndex::Time); });
    Wait(0.6);
    // The purchase popup has taken the place of the start popup, while the list is still open
    // beneath it.
    ASSERT_THAT(Popups(), ElementsAre("PopupChallengeCtrl", "PopupBuyBoosterPreCtrl"));
    driver->Tap("btnGoldX1");
    Wait(1);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(GameUIHomeCtrl::Instance()->GetObject().Find("tabShop")->IsActiveSelf());
}

}
