/*
 * Gathers in one place the calls that go to many managers: repairing their records, starting their
 * timed checks and reloading their remote values. Each function reaches the managers through
 * Instance() and runs through them in a fixed order. None checks for null, so the managers must
 * exist before these functions are called.
 */
#include "BaseGame/ManagerOrders.h"

#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Features/AfkReward/AfkRewardManager.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/Mailbox/MailboxManager.h"
#include "Features/Profile/ProfileManager.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Roulette/RouletteManager.h"
#include "Features/Shop/ShopManager.h"
#include "Features/Skins/SkinManager.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline BaseGame::ManagerOrders {

// The list is built afresh on each call and its pointers don't own the managers, so don't keep it
// beyond their lifetime. A manager left out here is also passed over by RepairRecords.
std::vector<CloudDataOwner*> DataOwners()
{
    return {
        TutorialManager::Instance(), ProfileManager::Instance(),    CurrencyManager::Instance(),
        GameplayManager::Instance(), ChallengeManager::Instance(),  ShopManager::Instance(),
        SkinManager::Instance(),     QuestManager::Instance(),      RouletteManager::Instance(),
        MailboxManager::Instance(),  LevelRaceManager::Instance(),  AfkRewardManager::Instance(),
        RankingManager::Instance(),  BattlePassManager::Instance(), EventSpinManager::Instance(),
    };
}

void RepairRecords()
{
    for (CloudDataOwner* owner : DataOwners())
        owner->RepairData();
}

// Not every data owner appears: the tutorial, profile, skin and mailbox managers have nothing
// started here. A new manager with a daily reset or a timer needs its own line, since the calls
// differ in name and can't be looped over.
void StartLoops()
{
    CurrencyManager::Instance()->StartCheckHeartRecovery();
    GameplayManager::Instance()->StartCheckResetDataNewDay();
    // Adds a callback where the other lines start a check or a timer.
    ChallengeManager::Instance()->AddCallbackUpdateUnlock();
    ShopManager::Instance()->StartCheckResetDataNewDay();
    QuestManager::Instance()->StartCheckResetDataNewDay();
    RouletteManager::Instance()->StartCheckResetDataNewDay();
    LevelRaceManager::Instance()->StartCheckResetDataNewDay();
    AfkRewardManager::Instance()->StartResetDataNewDay();
    RankingManager::Instance()->StartUpdateTimer();
    BattlePassManager::Instance()->StartUpdateTimer();
    EventSpinManager::Instance()->StartUpdateTimer();
}

// This list differs from DataOwners: the game and ads managers are reloaded although they are not
// in it, while the profile, challenge, shop, AFK reward, battle pass and event spin managers are
// in it but not reloaded here. Adding a manager to one list therefore doesn't add it to the other.
void ReloadRemoteConfigs()
{
    GameManager::Instance()->ReloadRemoteConfig();
    ADsManager::Instance()->ReloadRemoteConfig();
    TutorialManager::Instance()->ReloadRemoteConfig();
    CurrencyManager::Instance()->ReloadRemoteConfig();
    GameplayManager::Instance()->ReloadRemoteConfig();
    SkinManager::Instance()->ReloadRemoteConfig();
    QuestManager::Instance()->ReloadRemoteConfig();
    RouletteManager::Instance()->ReloadRemoteConfig();
    MailboxManager::Instance()->ReloadRemoteConfig();
    LevelRaceManager::Instance()->ReloadRemoteConfig();
    RankingManager::Instance()->ReloadRemoteConfig();
}

}
