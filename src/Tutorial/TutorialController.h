#pragma once

#include "BaseGame/Common/Singleton.h"
#include "Tutorial/TutorialCfModel.h"
#include "Tutorial/TutorialDbModel.h"

namespace YmoGames::Mivora::inline Tutorial {

class TutorialManager;

// Decides, at the few moments of play that ask, whether a tutorial is due, and opens its overlay. Every check opens at
// most one, and says whether it did.
class TutorialController final : public Singleton<TutorialController> {
public:
    using Singleton::Singleton;

    Object& tutorialArea = Bind("tutorialArea");

    // At the last step of a campaign level's start.
    bool CheckAndPlayTutInGame();
    // Once the level-start popup has opened, in the time mode of the win streak.
    bool PlayTutWinStreak();
    // After a won level's popup has closed.
    bool CheckAndPlayTutFeatureEndGame();
    // After the first forced close of the cinema build.
    bool PlayTutPlayCampaign();

    bool PlayTutPlayLevel1();
    bool PlayTutSeatGray();
    bool PlayTutBoosterTime();
    bool PlayTutBoosterJump();
    bool PlayTutBoosterArea();
    bool PlayTutBoosterPre();

    bool PlayTutDailyQuest();
    bool PlayTutRouletteSpin();
    bool PlayTutBuildSkin();
    bool PlayTutBattlePass();
    bool PlayTutLevelRace();
    bool PlayTutAfkReward();
    bool PlayTutBadgeLeague();
    bool PlayTutShopSpecial();
    bool PlayTutEventSpin();
    bool PlayTutChallenge();

    // Whether a press at that point of the window lands on an overlay's card or dimmed backdrop rather than on the
    // board beneath.
    bool CoversBoardAt(Vec2 pixel) const;

private:
    // In-level tutorials are due at the level about to be played, feature tutorials at the level just reached.
    enum class DueAt { LevelSelected, LevelHighest };

    struct Step {
        int32_t TutorialCfModel::* unlockLevel;
        bool TutorialDbModel::* shown;
        void (TutorialManager::*save)();
        DueAt dueAt;
        std::string_view overlay;
    };

    bool PlayTut(const Step& step);
    // Overlays that are not part of the game are never due.
    bool CanOpen(std::string_view overlay) const;
    void Open(std::string_view overlay);
};

}
