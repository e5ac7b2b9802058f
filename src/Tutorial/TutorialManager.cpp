/*
 * Turns the numbers of configModel into the level at which a booster, a quest or a feature opens,
 * and compares such a level with the highest one reached in GameplayManager. ReloadRemoteConfig
 * hands the same configModel over to be filled from remote values, so later answers follow them.
 */
#include "Tutorial/TutorialManager.h"

#include "BaseGame/Firebase/FirebaseManager.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline Tutorial {

void TutorialManager::ResetData()
{
    // The defaults go in before Push, so that the cleared flags are what it works on.
    dataModel = {};
    Push();
}

void TutorialManager::ReloadRemoteConfig()
{
    FirebaseManager::Instance()->ReadRemoteNumbers(configModel.Remote());
}

bool TutorialManager::IsUnlocked(int32_t unlockLevel)
{
    // Unlock levels count from 1 and levelHighest from 0: a feature with level 5 is open from
    // levelHighest 4 onwards. It stays open after that, whereas PlayTut accepts the one matching
    // level only.
    return GameplayManager::Instance()->dataModel.levelHighest >= unlockLevel - 1;
}

int32_t TutorialManager::GetLevelUnlockBooster(BoosterIndex index) const
{
    const TutorialCfModel& config = configModel;
    return PickByBooster(index,
                         {config.levelUnlockBoosterTime, config.levelUnlockBoosterJump, config.levelUnlockBoosterArea},
                         TutorialCfModel::FromTheStart);
}

int32_t TutorialManager::GetLevelUnlockBoosterPre(BoosterPreIndex index) const
{
    const TutorialCfModel& config = configModel;
    return PickByBooster(
        index,
        {config.levelUnlockBoosterPreX2Ticket, config.levelUnlockBoosterPreTime, config.levelUnlockBoosterPreJump},
        TutorialCfModel::FromTheStart);
}

int32_t TutorialManager::GetLevelUnlockQuest(QuestType type) const
{
    // Quests that need a feature borrow that feature's level, so a ticket quest waits for the skin
    // build. A type without a case here counts as open from the start.
    switch (type) {
    case QuestType::PlayChallenge: return configModel.levelUnlockChallenge;
    case QuestType::JoinLevelRace: return configModel.levelUnlockLevelRace;
    case QuestType::UseTicket: return configModel.levelUnlockBuildSkin;
    case QuestType::UseBoosterTime: return configModel.levelUnlockBoosterTime;
    case QuestType::UseBoosterJump: return configModel.levelUnlockBoosterJump;
    case QuestType::UseBoosterArea: return configModel.levelUnlockBoosterArea;
    default: return TutorialCfModel::FromTheStart;
    }
}

}
