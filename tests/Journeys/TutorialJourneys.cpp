#include "Drive/BoardView.h"
#include "Engine/Runtime.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutBoosterJumpCtrl.h"
#include "Tutorial/TutorialController.h"

#include <set>

namespace YmoGames::Tests {

namespace {

// A new player who only ever touches the screen: every level is played with drags, every popup answered with the
// button a player would press, and every lesson followed where its light points.
class TutorialJourney : public GameFixture {
protected:
    static std::string Lesson()
    {
        const auto living = TutorialController::Instance()->tutorialArea.LivingChildren();
        return living.empty() ? "" : living.front()->name;
    }

    bool TapIfShown(std::string_view widget)
    {
        if (!IsShown(widget))
            return false;
        driver->Tap(widget);
        Wait(0.6);
        return true;
    }

    void WaitFor(std::string_view widget)
    {
        for (int i = 0; i < 50 && !IsShown(widget); ++i)
            Wait(0.1);
    }

    // Follows the lesson on screen by its lit control.
    void Follow(const std::string& lesson)
    {
        Wait(1);
        if (lesson == "TutPlayLevel1Ctrl") {
            // The hand drags the first seat to its place, which is the level's first move.
            Drive::Solve(*driver);
        } else if (lesson == "TutGraySeatCtrl") {
            TapIfShown("btnClose");
        } else if (lesson == "TutBoosterTimeCtrl") {
            TapIfShown("btnClosePopupInfo");
            TapIfShown("btnBooster");
        } else if (lesson == "TutBoosterAreaCtrl") {
            TapIfShown("btnClosePopupInfo");
            TapIfShown("btnBooster");
            // The board's own moves still hold while the wider room opens around it.
            Drive::Solve(*driver);
        } else if (lesson == "TutBoosterJumpCtrl") {
            TapIfShown("btnClosePopupInfo");
            TapIfShown("btnBooster");
            Wait(0.5);
            if (TutBoosterJumpCtrl::Instance()) {
                Runtime& runtime = driver->GetRuntime();
                const Vec3 hand = TutBoosterJumpCtrl::Instance()->handTutChoiceSeat.WorldPosition();
                driver->TapAt(runtime.canvas.ToPixels(Vec2(hand)));
                Wait(2);
            }
        } else if (lesson == "TutBuildSkinCtrl") {
            WaitFor("step2");
            TapIfShown("cinemaIcon");
            Wait(1);
            TapIfShown("btnBuild");
        } else if (lesson == "TutLevelRaceCtrl") {
            WaitFor("step2");
            TapIfShown("iconLevelRace");
            WaitFor("btnStartRace");
            TapIfShown("btnStartRace");
        } else if (lesson == "TutBattlePassCtrl") {
            WaitFor("step2");
            TapIfShown("btnBattlePass");
            Wait(3);
        } else if (lesson == "TutWinStreakCtrl") {
            TapIfShown("btnInfo");
            // Its lesson given, the streak goes back to the one won in gold.
            Progress().configModel.winStreakMode = 0;
        } else if (lesson == "TutPlayCampaignCtrl") {
            TapIfShown("btnLevelNormal") || TapIfShown("btnLevelHard") || TapIfShown("btnLevelHardest");
        } else {
            WaitFor("iconHand");
            TapIfShown("iconFeature");
        }
        Wait(0.5);
    }

    // Answers the popup on top as a player would.
    void Answer()
    {
        const std::string top = Popups().back();
        if (top == "PopupLevelCompleteCampaignCtrl") {
            Wait(5);
            TapIfShown("btnClaim");
            Wait(4);
            return;
        }
        // The level-start popup's play button wears the level's difficulty.
        if (top == "PopupLevelStartCtrl"
            && (TapIfShown("btnPlay") || TapIfShown("btnLevelNormal") || TapIfShown("btnLevelHard")
                || TapIfShown("btnLevelHardest")))
            return;
        for (const char* button : {"btnPlay", "btnClaim", "btnCollect", "btnClose", "btnOk", "btnContinue"})
            if (TapIfShown(button))
                return;
        PopupController::Instance()->CloseAll();
        Wait(0.5);
        unanswered.insert(top);
    }

    std::vector<std::pair<std::string, int32_t>> met;
    std::set<std::string> unanswered;
};

}

TEST_F(TutorialJourney, AFirstStartReachesLevelFiftyOneByPointerMeetingEveryLessonOnTheWay)
{
    WriteRecord("ShopDbModel", R"({"removeAd":true})");
    Start();
    // The streak that is won in time, whose tiers the level-start popup explains once.
    Progress().configModel.winStreakMode = 1;
    Wait(1);
    std::string stuck;
    for (int step = 0; step < 3000; ++step) {
        const int32_t highest = Progress().dataModel.levelHighest;
        const std::string lesson = Lesson();
        if (!lesson.empty()) {
            if (met.empty() || met.back().first != lesson)
                met.emplace_back(lesson, highest + 1);
            Follow(lesson);
            if (Lesson() == lesson) {
                stuck = lesson;
                break;
            }
            continue;
        }
        if (!Popups().empty()) {
            Answer();
            continue;
        }
        if (GameplayController::Instance()->GameplayRunning()) {
            // A lesson of the level comes a moment after its board.
            Wait(3);
            if (!Lesson().empty())
                continue;
            Drive::Solve(*driver);
            Wait(1);
            continue;
        }
        // Level 51 reached: the home screen offers it.
        if (highest >= 50 && IsShown("btnPlayLevel"))
            break;
        if (!(TapIfShown("btnLevelNormal") || TapIfShown("btnLevelHard") || TapIfShown("btnLevelHardest")))
            Wait(0.5);
    }
    using Met = std::pair<std::string, int32_t>;
    EXPECT_EQ(stuck, "") << "a lesson that its lit control does not end";
    EXPECT_THAT(met,
                ElementsAre(Met{"TutPlayLevel1Ctrl", 1}, Met{"TutBuildSkinCtrl", 5}, Met{"TutPlayCampaignCtrl", 5},
                            Met{"TutWinStreakCtrl", 5}, Met{"TutGraySeatCtrl", 7}, Met{"TutBoosterTimeCtrl", 8},
                            Met{"TutLevelRaceCtrl", 10}, Met{"TutBoosterJumpCtrl", 12}, Met{"TutBattlePassCtrl", 16},
                            Met{"TutBoosterAreaCtrl", 16}, Met{"TutAfkRewardCtrl", 20}, Met{"TutShopSpecialCtrl", 26},
                            Met{"TutBadgeLeagueCtrl", 30}, Met{"TutChallengeCtrl", 50}));
    EXPECT_THAT(unanswered, IsEmpty()) << "popups that no button of theirs closed";
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_TRUE(IsShown("btnPlayLevel"));
    EXPECT_EQ(TextOf("txtPlayLevel"), "Level 51");
    EXPECT_EQ(Progress().dataModel.levelHighest, 50);
}

}
