/*
 * Apart from the first-level and campaign checks, each check here fills a Step with an unlock
 * level, a stored flag, a save method and an overlay name, and PlayTut judges them all by one
 * rule. The two CheckAndPlay methods chain such checks with ||, so the first one that opens an
 * overlay ends the chain. Overlays are made under tutorialArea, and CoversBoardAt climbs from a
 * hit widget towards that same area to tell a press on a tutorial from a press on the board.
 */
#include "Tutorial/TutorialController.h"

#include "Engine/Runtime.h"
#include "Engine/Templates/TemplateLibrary.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialOverlay.h"

namespace YmoGames::Mivora::inline Tutorial {

namespace {

using Cf = TutorialCfModel;
using Db = TutorialDbModel;
using Tm = TutorialManager;

}

bool TutorialController::CheckAndPlayTutInGame()
{
    // The order is the priority. If two of these unlock at the same level, the first one to open
    // stops the chain, and the other keeps its flag unset, so it can still open on a later call at
    // that level.
    return PlayTutPlayLevel1() || PlayTutSeatGray() || PlayTutBoosterTime() || PlayTutBoosterJump()
        || PlayTutBoosterArea();
}

bool TutorialController::CheckAndPlayTutFeatureEndGame()
{
    // As above, the order decides between features that share an unlock level. One that is passed
    // over gets its turn only if this is called again while levelHighest is unchanged.
    return PlayTutDailyQuest() || PlayTutRouletteSpin() || PlayTutBuildSkin() || PlayTutBattlePass()
        || PlayTutLevelRace() || PlayTutAfkReward() || PlayTutBadgeLeague() || PlayTutShopSpecial()
        || PlayTutChallenge();
}

// Shown at every start of the first level, for as long as the player needs it.
bool TutorialController::PlayTutPlayLevel1()
{
    constexpr std::string_view Overlay = "TutPlayLevel1Ctrl";
    // levelSelected counts from zero, so 0 is the first level. No flag is read or saved here,
    // which is why this overlay can come back.
    if (GameplayManager::Instance()->dataModel.levelSelected != 0 || !CanOpen(Overlay))
        return false;
    Open(Overlay);
    return true;
}

bool TutorialController::PlayTutPlayCampaign()
{
    constexpr std::string_view Overlay = "TutPlayCampaignCtrl";
    TutorialManager& manager = *TutorialManager::Instance();
    // No level is compared: the caller chooses the moment, and the flag alone limits it to one
    // showing. The flag is saved only after CanOpen has passed, so a missing template does not use
    // up the tutorial.
    if (manager.dataModel.tutPlayCampaignStatus || !CanOpen(Overlay))
        return false;
    manager.SaveTutPlayCampaign();
    Open(Overlay);
    return true;
}

bool TutorialController::PlayTutWinStreak()
{
    return PlayTut({&Cf::levelUnlockWinStreak, &Db::tutWinStreakStatus, &Tm::SaveTutWinStreak, DueAt::LevelSelected,
                    "TutWinStreakCtrl"});
}

bool TutorialController::PlayTutSeatGray()
{
    return PlayTut({&Cf::levelUnlockGraySeat, &Db::tutGraySeatStatus, &Tm::SaveTutGraySeat, DueAt::LevelSelected,
                    "TutGraySeatCtrl"});
}

bool TutorialController::PlayTutBoosterTime()
{
    return PlayTut({&Cf::levelUnlockBoosterTime, &Db::tutBoosterTimeStatus, &Tm::SaveTutBoosterTime,
                    DueAt::LevelSelected, "TutBoosterTimeCtrl"});
}

bool TutorialController::PlayTutBoosterJump()
{
    return PlayTut({&Cf::levelUnlockBoosterJump, &Db::tutBoosterJumpStatus, &Tm::SaveTutBoosterJump,
                    DueAt::LevelSelected, "TutBoosterJumpCtrl"});
}

bool TutorialController::PlayTutBoosterArea()
{
    return PlayTut({&Cf::levelUnlockBoosterArea, &Db::tutBoosterAreaStatus, &Tm::SaveTutBoosterArea,
                    DueAt::LevelSelected, "TutBoosterAreaCtrl"});
}

bool TutorialController::PlayTutBoosterPre()
{
    // Three boosters of this kind have unlock levels in the config, and the X2 ticket's is the one
    // that times this tutorial.
    return PlayTut({&Cf::levelUnlockBoosterPreX2Ticket, &Db::tutBoosterPreStatus, &Tm::SaveTutBoosterPre,
                    DueAt::LevelSelected, "TutBoosterPreCtrl"});
}

bool TutorialController::PlayTutDailyQuest()
{
    return PlayTut({&Cf::levelUnlockDailyQuest, &Db::tutDailyQuestStatus, &Tm::SaveTutDailyQuest, DueAt::LevelHighest,
                    "TutDailyQuestCtrl"});
}

bool TutorialController::PlayTutRouletteSpin()
{
    return PlayTut({&Cf::levelUnlockRouletteSpin, &Db::tutRouletteSpinStatus, &Tm::SaveTutRouletteSpin,
                    DueAt::LevelHighest, "TutRouletteSpinCtrl"});
}

bool TutorialController::PlayTutBuildSkin()
{
    return PlayTut({&Cf::levelUnlockBuildSkin, &Db::tutBuildSkinStatus, &Tm::SaveTutBuildSkin, DueAt::LevelHighest,
                    "TutBuildSkinCtrl"});
}

bool TutorialController::PlayTutBattlePass()
{
    return PlayTut({&Cf::levelUnlockBattlePass, &Db::tutBattlePassStatus, &Tm::SaveTutBattlePass, DueAt::LevelHighest,
                    "TutBattlePassCtrl"});
}

bool TutorialController::PlayTutLevelRace()
{
    return PlayTut({&Cf::levelUnlockLevelRace, &Db::tutLevelRaceStatus, &Tm::SaveTutLevelRace, DueAt::LevelHighest,
                    "TutLevelRaceCtrl"});
}

bool TutorialController::PlayTutAfkReward()
{
    return PlayTut({&Cf::levelUnlockAfkReward, &Db::tutAfkRewardStatus, &Tm::SaveTutAfkReward, DueAt::LevelHighest,
                    "TutAfkRewardCtrl"});
}

bool TutorialController::PlayTutBadgeLeague()
{
    return PlayTut({&Cf::levelUnlockBadgeLeague, &Db::tutBadgeLeagueStatus, &Tm::SaveTutBadgeLeague,
                    DueAt::LevelHighest, "TutBadgeLeagueCtrl"});
}

bool TutorialController::PlayTutShopSpecial()
{
    return PlayTut({&Cf::levelUnlockShopSpecial, &Db::tutShopSpecialStatus, &Tm::SaveTutShopSpecial,
                    DueAt::LevelHighest, "TutShopSpecialCtrl"});
}

bool TutorialController::PlayTutEventSpin()
{
    return PlayTut({&Cf::levelUnlockEventSpin, &Db::tutEventSpinStatus, &Tm::SaveTutEventSpin, DueAt::LevelHighest,
                    "TutEventSpinCtrl"});
}

bool TutorialController::PlayTutChallenge()
{
    return PlayTut({&Cf::levelUnlockChallenge, &Db::tutChallengeStatus, &Tm::SaveTutChallenge, DueAt::LevelHighest,
                    "TutChallengeCtrl"});
}

// A tutorial is due only at its own level, never after it. Its flag is stored before the overlay opens, so that one
// left by closing the game is not shown again.
bool TutorialController::PlayTut(const Step& step)
{
    // The Step names its flag and its save method by pointers to members, so they must belong
    // together: a Step that saves another tutorial's flag would leave its own unset and open again
    // at the next check.
    TutorialManager& manager = *TutorialManager::Instance();
    const GameplayDbModel& progress = GameplayManager::Instance()->dataModel;
    const int32_t level = step.dueAt == DueAt::LevelSelected ? progress.levelSelected : progress.levelHighest;
    // Unlock levels count from 1 and progress from 0, hence the + 1. With an unlock level of 5, a
    // level of 4 gives 5 and is due, while a level of 5 gives 6 and is not.
    if (manager.configModel.*step.unlockLevel != level + 1 || manager.dataModel.*step.shown || !CanOpen(step.overlay))
        return false;

    (manager.*step.save)();
    Open(step.overlay);
    return true;
}

bool TutorialController::CoversBoardAt(Vec2 pixel) const
{
    const Canvas& canvas = GetRuntime().canvas;
    // The press comes in window pixels and the hit test works in canvas units. A press that hits
    // no widget leaves the loop below without a start, and the answer is false.
    const Widget* hit = canvas.HitTest(canvas.ToCanvas(pixel));
    for (const Object* object = hit ? &hit->GetObject() : nullptr; object; object = object->Parent()) {
        // The overlay is looked for before the area at each step up, so a lesson can let a press
        // through to the board by its own KeepsPressFromBoard. Widgets under the area that belong
        // to no TutorialOverlay always cover it.
        if (const auto* lesson = object->Get<TutorialOverlay>())
            return lesson->KeepsPressFromBoard(*hit);
        if (object == &tutorialArea)
            return true;
    }
    return false;
}

bool TutorialController::CanOpen(std::string_view overlay) const
{
    return GetRuntime().assets.Templates().Contains(overlay);
}

void TutorialController::Open(std::string_view overlay)
{
    // A template without a TutorialOverlay component is still instantiated; it just gets no Open
    // call, and PlayTut reports it as opened all the same.
    Object& created = GetRuntime().factory.Instantiate(overlay, tutorialArea);
    if (auto* tutorial = created.Get<TutorialOverlay>())
        tutorial->Open();
}

}
