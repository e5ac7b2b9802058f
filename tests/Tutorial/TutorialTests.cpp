/*
 * Checks when a tutorial is due, which one goes first and that it is shown only once, mostly
 * without a level in play. Reach sets the two progress counters that the decision depends on, the
 * highest level reached and the selected level. The play methods then report whether they opened
 * something, and the shown marks and the overlays under the tutorial area confirm it. AddOverlays
 * has to come before a play that needs an overlay template the game lacks.
 */
#include "Engine/Templates/TemplateLibrary.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutorialController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Tests {

namespace {

using Cf = TutorialCfModel;
using Db = TutorialDbModel;

// The overlays that the game has not got yet are bare ones here, which only stand under the tutorial area.
class TutorialTest : public GameFixture {
protected:
    void SetUp() override { Start(); }

    void AddOverlays(std::initializer_list<std::string_view> names)
    {
        // Each call gets a folder of its own, so AddFolder loads only the templates written by
        // this call and not those of an earlier one.
        const std::string folderName = fmt::format("Overlays{}", ++_overlayFolders);
        bool wrote = false;
        for (const std::string_view name : names) {
            // A template that the game already has is kept, so its real overlay is the one tested.
            if (assets.Templates().Contains(name))
                continue;
            folder.Write(fmt::format("{}/{}.xml", folderName, name),
                         "<Template><Widget with='TutorialOverlay'/></Template>");
            wrote = true;
        }
        // If nothing was written, the folder does not exist and must not be added.
        if (wrote)
            assets.Templates().AddFolder(folder.Path() / folderName);
    }

    static TutorialController& Tutorials() { return *TutorialController::Instance(); }
    static TutorialManager& Manager() { return *TutorialManager::Instance(); }

    static std::vector<std::string> Overlays()
    {
        std::vector<std::string> names;
        for (const Object* overlay : Tutorials().tutorialArea.LivingChildren())
            names.push_back(overlay->name);
        return names;
    }

    static void Reach(int32_t levelHighest, int32_t levelSelected)
    {
        Progress().SavePassLevel(levelHighest);
        Progress().dataModel.levelSelected = levelSelected;
    }

private:
    int _overlayFolders = 0;
};

}

TEST_F(TutorialTest, EachTutorialIsDueAtItsOwnLevelOnlyAndOnlyOnce)
{
    struct Case {
        bool (TutorialController::*play)();
        int32_t Cf::* level;
        bool Db::* shown;
        std::string_view overlay;
        // True for lessons that go by the selected level, false for those that go by the highest
        // level reached.
        bool bySelected;
    };
    const Case cases[] = {
        {&TutorialController::PlayTutSeatGray, &Cf::levelUnlockGraySeat, &Db::tutGraySeatStatus, "TutGraySeatCtrl",
         true},
        {&TutorialController::PlayTutBoosterJump, &Cf::levelUnlockBoosterJump, &Db::tutBoosterJumpStatus,
         "TutBoosterJumpCtrl", true},
        {&TutorialController::PlayTutWinStreak, &Cf::levelUnlockWinStreak, &Db::tutWinStreakStatus, "TutWinStreakCtrl",
         true},
        {&TutorialController::PlayTutLevelRace, &Cf::levelUnlockLevelRace, &Db::tutLevelRaceStatus, "TutLevelRaceCtrl",
         false},
        {&TutorialController::PlayTutChallenge, &Cf::levelUnlockChallenge, &Db::tutChallengeStatus, "TutChallengeCtrl",
         false},
    };
    for (const Case& test : cases)
        AddOverlays({test.overlay});

    for (const Case& test : cases) {
        SCOPED_TRACE(test.overlay);
        // A lesson set for level 26 is due when its counter stands at 25.
        const int32_t due = Manager().configModel.*test.level - 1;
        // The other counter stands one level off, so that only the right one can make the tutorial due.
        for (const int32_t level : {due - 1, due + 1}) {
            // At due - 1 the other counter stands exactly on the due level, so a method that read
            // the wrong one would open here.
            test.bySelected ? Reach(level + 1, level) : Reach(level, level + 1);
            EXPECT_FALSE((Tutorials().*test.play)());
        }
        test.bySelected ? Reach(due + 1, due) : Reach(due, due - 1);
        EXPECT_TRUE((Tutorials().*test.play)());
        EXPECT_TRUE(Manager().dataModel.*test.shown);
        // The in-level ones go at once here, with no level or level-start popup to stand over.
        if (!test.bySelected)
            EXPECT_THAT(Overlays(), ElementsAre(test.overlay));
        // Both counters still fit, so only the shown mark can refuse this second call.
        EXPECT_FALSE((Tutorials().*test.play)());

        // Leftover overlays would spoil the next case's check for exactly one.
        for (Object* overlay : Tutorials().tutorialArea.LivingChildren())
            overlay->Destroy();
        Wait(0.1);
    }
    // Reads the stored record, which shows that the mark was saved and not only set in memory.
    EXPECT_EQ(ReadRecord("TutorialDbModel")["tutChallengeStatus"], Json(true));
}

TEST_F(TutorialTest, ACheckOpensAtMostOneAndTheFirstInItsOrder)
{
    AddOverlays(
        {"TutBuildSkinCtrl", "TutBattlePassCtrl", "TutLevelRaceCtrl", "TutPlayLevel1Ctrl", "TutBoosterTimeCtrl"});
    // Puts two lessons on the same level, so that both are due at once and only the order decides.
    Manager().configModel.levelUnlockLevelRace = Manager().configModel.levelUnlockBattlePass;
    // The selected level 0 is for the in-level check further down, which goes by that counter.
    Reach(Manager().configModel.levelUnlockBattlePass - 1, 0);

    EXPECT_TRUE(Tutorials().CheckAndPlayTutFeatureEndGame());
    EXPECT_TRUE(Manager().dataModel.tutBattlePassStatus);
    EXPECT_FALSE(Manager().dataModel.tutLevelRaceStatus);

    // The first level shows its hand at every start, before any tutorial that is also set for level 1.
    Manager().configModel.levelUnlockBoosterTime = 1;
    for (int start = 0; start < 2; ++start)
        EXPECT_TRUE(Tutorials().CheckAndPlayTutInGame());
    EXPECT_FALSE(Manager().dataModel.tutBoosterTimeStatus);
    // With no level in play, the hand has nothing to stand over and goes at once.
    EXPECT_THAT(Overlays(), ElementsAre("TutBattlePassCtrl"));
}

TEST_F(TutorialTest, ATutorialOpenFromTheStartIsNeverShown)
{
    EXPECT_EQ(Manager().configModel.levelUnlockDailyQuest, TutorialCfModel::FromTheStart);
    // Even at the very beginning the lesson is refused, although the feature itself counts as
    // unlocked.
    Reach(0, 0);
    EXPECT_FALSE(Tutorials().PlayTutDailyQuest());
    EXPECT_TRUE(TutorialManager::IsUnlocked(Manager().configModel.levelUnlockDailyQuest));

    // This one needs no particular level, but it too is shown only once.
    EXPECT_TRUE(Tutorials().PlayTutPlayCampaign());
    EXPECT_FALSE(Tutorials().PlayTutPlayCampaign());
    EXPECT_THAT(Overlays(), ElementsAre("TutPlayCampaignCtrl"));
}

TEST_F(TutorialTest, AFeatureOpensOnceTheLevelBeforeItsOwnIsPassed)
{
    // A feature is open from the highest level unlock - 1 on. For 26 that is 25, so 24 is too low;
    // 1 and -1 are already met at 0.
    for (const auto& [unlockLevel, levelHighest, open] :
         {std::tuple{-1, 0, true}, {1, 0, true}, {26, 24, false}, {26, 25, true}, {26, 26, true}}) {
        Progress().SavePassLevel(levelHighest);
        EXPECT_EQ(TutorialManager::IsUnlocked(unlockLevel), open) << unlockLevel << " at " << levelHighest;
    }
}

}
