#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/LevelRace/PopupLevelRaceNewCtrl.h"
#include "Features/LevelRace/PopupLevelRaceRunningCtrl.h"
#include "Features/Mailbox/MailboxManager.h"
#include "Features/Mailbox/PopupMailboxCtrl.h"
#include "Features/Quest/PopupDailyQuestCtrl.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Ranking/PopupRankingCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Shop/PopupBuyStarterPackCtrl.h"
#include "Features/Shop/PopupShopSpecialCtrl.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/GameUIController.h"
#include "GameUI/PopupController.h"
#include "Tutorial/TutorialManager.h"

// The day's popups at the start of play. Each step opens its popup at most once a day, when its feature has something
// to show, and marks the day before it opens it: the popup asks for the chain again as it begins to close, and the
// next call then moves on to the steps after it.
namespace YmoGames::Mivora::inline GameUI {

namespace {

bool OpenDailyGift()
{
    QuestManager& quests = *QuestManager::Instance();
    if (!quests.notifyDailyGift || quests.dataModel.openDailyRewardFromStartToday)
        return false;
    quests.SaveOpenDailyRewardFromStartToday();
    OpenPopup<PopupDailyQuestCtrl>(PopupDailyQuestCtrl::GiftTab, true);
    return true;
}

bool OpenMailbox()
{
    QuestManager& quests = *QuestManager::Instance();
    if (!MailboxManager::Instance()->notifyMailbox || quests.dataModel.openMailboxFromStartToday)
        return false;
    quests.SaveOpenMailboxFromStartToday();
    OpenPopup<PopupMailboxCtrl>(true);
    return true;
}

bool OpenStarterPack()
{
    QuestManager& quests = *QuestManager::Instance();
    if (!ShopManager::Instance()->StaterPackIsExisted() || quests.dataModel.openStarterPackFromStartToday)
        return false;
    quests.SaveOpenStarterPackFromStartToday();
    OpenPopup<PopupBuyStarterPackCtrl>(true);
    return true;
}

bool OpenSpecialShop()
{
    QuestManager& quests = *QuestManager::Instance();
    if (!TutorialManager::IsUnlocked(TutorialManager::Instance()->configModel.levelUnlockShopSpecial)
        || !ShopManager::Instance()->HasSpecialPackNotDone() || quests.dataModel.openSpecialShopFromStartToday)
        return false;
    quests.SaveOpenSpecialShopFromStartToday();
    OpenPopup<PopupShopSpecialCtrl>(true);
    return true;
}

// An ended league waits to be finished.
bool OpenLeague()
{
    QuestManager& quests = *QuestManager::Instance();
    if (!TutorialManager::IsUnlocked(TutorialManager::Instance()->configModel.levelUnlockBadgeLeague)
        || !RankingManager::Instance()->hasNotify || quests.dataModel.openBadgeLeagueFromStartToday)
        return false;
    quests.SaveOpenBadgeLeagueFromStartToday();
    OpenPopup<PopupRankingCtrl>(true);
    return true;
}

// The last step: a race whose result waits shows its standings at every start, the offer of a new race once a day.
bool OpenLevelRace()
{
    const LevelRaceManager& race = *LevelRaceManager::Instance();
    if (!TutorialManager::IsUnlocked(TutorialManager::Instance()->configModel.levelUnlockLevelRace) || !race.hasNotify)
        return false;
    QuestManager& quests = *QuestManager::Instance();
    const bool offeredToday = quests.dataModel.openLevelRaceFromStartToday;
    quests.SaveOpenLevelRaceFromStartToday();
    if (!race.dataModel.showNewRace)
        OpenPopup<PopupLevelRaceRunningCtrl>();
    else if (!offeredToday)
        OpenPopup<PopupLevelRaceNewCtrl>();
    else
        return false;
    return true;
}

}

void GameUIController::OpenPopupStartGame()
{
    for (bool (*step)() : {OpenDailyGift, OpenMailbox, OpenStarterPack, OpenSpecialShop, OpenLeague, OpenLevelRace}) {
        if (step())
            return;
    }
}

}
