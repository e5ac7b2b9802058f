/*
 * Ties class names to functions that open popups and lesson overlays without the play that would
 * lead there. Templates make the entries that need no argument or one constant, and popups that
 * show live data have functions of their own. The maps are built on the first call, but an entry
 * looks up its managers only when it runs, so they must exist and have their data by then.
 * OpenPopupNames goes the other way and reads from the scene which popups are open.
 */
#include "Drive/PopupCatalog.h"

#include "BaseGame/Localization/PopupLanguageCtrl.h"
#include "Engine/Core/Error.h"
#include "Features/AfkReward/PopupAfkRewardCtrl.h"
#include "Features/BattlePass/PopupBattlePassBuyPassCtrl.h"
#include "Features/BattlePass/PopupBattlePassCtrl.h"
#include "Features/BattlePass/PopupBattlePassInfoCtrl.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "Features/EventSpin/PopupEventSpinCtrl.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/LevelRace/PopupLevelRaceEndCtrl.h"
#include "Features/LevelRace/PopupLevelRaceNewCtrl.h"
#include "Features/LevelRace/PopupLevelRaceRunningCtrl.h"
#include "Features/Mailbox/MailboxManager.h"
#include "Features/Mailbox/PopupMailboxCtrl.h"
#include "Features/Mailbox/PopupMailboxDetailCtrl.h"
#include "Features/Profile/PopupProfileCtrl.h"
#include "Features/Profile/ProfileManager.h"
#include "Features/Quest/PopupDailyQuestCtrl.h"
#include "Features/Ranking/PopupRankingCtrl.h"
#include "Features/Ranking/PopupRankingEndCtrl.h"
#include "Features/Ranking/PopupRankingInfoCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Roulette/PopupRouletteCtrl.h"
#include "Features/Shop/PopupBuyHeartCtrl.h"
#include "Features/Shop/PopupBuyRemoveADsPackCtrl.h"
#include "Features/Shop/PopupBuyShopPackCtrl.h"
#include "Features/Shop/PopupBuyStarterPackCtrl.h"
#include "Features/Shop/PopupShopGoldCtrl.h"
#include "Features/Shop/PopupShopSpecialCtrl.h"
#include "Features/Shop/PopupUnlockRemoveADsCtrl.h"
#include "Features/Skins/PopupNewSkinCtrl.h"
#include "Features/Skins/PopupPreviewSkinCtrl.h"
#include "Features/Skins/PopupUnlockSkinBuyGoldCtrl.h"
#include "GameUI/GameUIController.h"
#include "GameUI/Popup/PopupNetworkErrorCtrl.h"
#include "GameUI/Popup/PopupNewVersionCtrl.h"
#include "GameUI/Popup/PopupRateMeCtrl.h"
#include "GameUI/Popup/PopupReplaceCloudDataCtrl.h"
#include "GameUI/Popup/PopupRewardInfoCtrl.h"
#include "GameUI/Popup/PopupSaveDataCtrl.h"
#include "GameUI/Popup/PopupSettingCtrl.h"
#include "GameUI/Popup/PopupTopMenuCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/PopupBuyBoosterCtrl.h"
#include "Gameplay/Popup/PopupBuyBoosterPreCtrl.h"
#include "Gameplay/Popup/PopupConfirmRetreatCtrl.h"
#include "Gameplay/Popup/PopupLevelCompleteCampaignCtrl.h"
#include "Gameplay/Popup/PopupLevelCompleteChallengeCtrl.h"
#include "Gameplay/Popup/PopupLevelFailedCtrl.h"
#include "Gameplay/Popup/PopupLevelStartChallengeCtrl.h"
#include "Gameplay/Popup/PopupLevelStartCtrl.h"
#include "Gameplay/Popup/PopupPauseGameCtrl.h"
#include "Gameplay/Popup/PopupTimeOutCtrl.h"
#include "Gameplay/Popup/PopupWinStreakInfoCtrl.h"
#include "Tutorial/TutBoosterPreCtrl.h"
#include "Tutorial/TutFeatureUnlockCtrl.h"
#include "Tutorial/TutorialController.h"

namespace YmoGames::Mivora::Drive {

namespace {

using Entry = std::pair<const std::string, std::function<void()>>;

// Key and opener come from the same type, so the name in the catalog cannot drift from the popup
// that it opens.
template<typename T>
Entry Plain()
{
    return {ClassName<T>(), [] { OpenPopup<T>(); }};
}

// The argument is a template parameter, so it must be a constant such as a bool or an enumerator,
// and the lambda has nothing to capture. A value known only while the game runs needs a function
// of its own, and a popup with two arguments its own lambda, as the daily quests have.
template<typename T, auto Argument>
Entry With()
{
    return {ClassName<T>(), [] { OpenPopup<T>(Argument); }};
}

void OpenNetworkError()
{
    // This popup is given its parent view outright, where the others leave that to OpenPopup.
    OpenPopupUnder<PopupNetworkErrorCtrl>(GameUIController::Instance()->uiViewFullSizePopup);
}

void OpenCloudConflict()
{
    // Both models are made from the player's own records, so the popup opens without any answer
    // from the cloud.
    OpenPopup<PopupReplaceCloudDataCtrl>(ProfileManager::Instance()->dataModel.ToCloudModel(),
                                         GameplayManager::Instance()->dataModel.ToCloudModel());
}

// At the player's place in the league as it stands now.
void OpenLeagueEnd()
{
    // The rank is asked for when the entry runs, with the time of that moment, and not when the
    // catalog is built.
    OpenPopup<PopupRankingEndCtrl>(RankingManager::Instance()->UserRank(Now()), false);
}

// The last skin of a kind, which is usually one still to be had.
template<typename T>
void OpenSkinPopup()
{
    // The list must hold at least one chair, since back is undefined on an empty vector.
    const SkinManager& skins = *SkinManager::Instance();
    const std::vector<SkinItemCfModel>& chairs = skins.Skins(SkinKind::Chair);
    // The popup for buying with gold takes the kind as well as the skin. The choice has to be made
    // at compile time, because each type is opened with its own set of arguments and the branch
    // not taken is never instantiated.
    if constexpr (std::same_as<T, PopupUnlockSkinBuyGoldCtrl>)
        OpenPopup<T>(SkinKind::Chair, chairs.back());
    else
        OpenPopup<T>(chairs.back());
}

// The newest mail, as its row opens it.
void OpenMailDetail()
{
    const auto& mails = MailboxManager::Instance()->configModel.listMailVersion;
    // An empty list has no last mail to read, so the opener stops with an Error, which passes
    // through Driver::Open to its caller.
    if (mails.empty())
        throw YmoGames::Error("there is no mail to open");
    OpenPopup<PopupMailboxDetailCtrl>(mails.back(), false);
}

// The result of the race as it stands, at the player's place.
void OpenLevelRaceEnd()
{
    // The rank comes from what UpdateStandings returns, so the standings are brought up to date
    // before the popup shows them.
    OpenPopup<PopupLevelRaceEndCtrl>(LevelRaceManager::Instance()->UpdateStandings().userRank);
}

// A lesson's overlay as its tutorial opens it, for the lessons that no moment of play asks for.
template<typename T>
Entry Lesson()
{
    // The factory finds what to make by the class name, so an object must be known to it under
    // exactly that name. The object must also carry a component that can be fetched as a
    // TutorialOverlay, since the result of Get is used at once. It is placed under the
    // controller's tutorial area, so the controller has to exist when the entry runs.
    return {ClassName<T>(), [] {
                TutorialController& tutorials = *TutorialController::Instance();
                Object& made = tutorials.GetRuntime().factory.Instantiate(ClassName<T>(), tutorials.tutorialArea);
                made.Get<TutorialOverlay>()->Open();
            }};
}

void OpenRewardInfo()
{
    // The rewards are a fixed sample of three kinds, so what the popup shows does not depend on
    // what the player owns. It opens through the controller because it also needs a point on the
    // screen, for which the controller's own popup location serves.
    PopupController& popups = *PopupController::Instance();
    const RewardList sample{{ItemType::Gold, 250}, {ItemType::HeartTime, 1800}, {ItemType::BoosterJump, 2}};
    popups.OpenPopupRewardInfo(sample, popups.popupLocation.WorldPosition(), AnchorPos::Center);
}

}

// Built once and kept until the program ends, so references to its entries stay valid. The
// std::less<> lets Driver::Open search by string_view without making a string. If two entries had
// the same class name, the map would keep the first and drop the other without a word, so a new
// popup needs one entry only.
const std::map<std::string, std::function<void()>, std::less<>>& PopupCatalog()
{
    static const std::map<std::string, std::function<void()>, std::less<>> Catalog{
        Plain<PopupLanguageCtrl>(),
        Plain<PopupNewVersionCtrl>(),
        Plain<PopupSettingCtrl>(),
        Plain<PopupTopMenuCtrl>(),
        Plain<PopupRateMeCtrl>(),
        Plain<PopupProfileCtrl>(),
        With<PopupMailboxCtrl, false>(),
        {ClassName<PopupMailboxDetailCtrl>(), OpenMailDetail},
        Plain<PopupAfkRewardCtrl>(),
        With<PopupChallengeCtrl, GameplayMode::ChallengeCrazy>(),
        Plain<PopupRouletteCtrl>(),
        {ClassName<PopupDailyQuestCtrl>(), [] { OpenPopup<PopupDailyQuestCtrl>(-1, false); }},
        Plain<PopupBattlePassCtrl>(),
        Plain<PopupBattlePassBuyPassCtrl>(),
        Plain<PopupBattlePassInfoCtrl>(),
        Plain<PopupEventSpinCtrl>(),
        With<PopupRankingCtrl, false>(),
        {ClassName<PopupRankingEndCtrl>(), OpenLeagueEnd},
        With<PopupRankingInfoCtrl, false>(),
        Plain<PopupLevelRaceNewCtrl>(),
        Plain<PopupLevelRaceRunningCtrl>(),
        {ClassName<PopupLevelRaceEndCtrl>(), OpenLevelRaceEnd},
        Plain<PopupSaveDataCtrl>(),
        Plain<PopupUnlockRemoveADsCtrl>(),
        Plain<PopupBuyRemoveADsPackCtrl>(),
        Plain<PopupBuyStarterPackCtrl>(),
        Plain<PopupBuyMiniPackCtrl>(),
        Plain<PopupBuySuperPackCtrl>(),
        Plain<PopupBuyVipPackCtrl>(),
        Plain<PopupShopGoldCtrl>(),
        Plain<PopupShopSpecialCtrl>(),
        Plain<PopupBuyHeartCtrl>(),
        Plain<PopupTimeOutCtrl>(),
        Plain<PopupPauseGameCtrl>(),
        Plain<PopupConfirmRetreatCtrl>(),
        Plain<PopupLevelStartCtrl>(),
        Plain<PopupWinStreakInfoCtrl>(),
        Plain<PopupLevelCompleteCampaignCtrl>(),
        Plain<PopupLevelCompleteChallengeCtrl>(),
        Plain<PopupLevelFailedCtrl>(),
        With<PopupBuyBoosterCtrl, BoosterIndex::Time>(),
        With<PopupBuyBoosterPreCtrl, BoosterPreIndex::Time>(),
        With<PopupLevelStartChallengeCtrl, GameplayMode::ChallengeCrazy>(),
        {ClassName<PopupNetworkErrorCtrl>(), OpenNetworkError},
        {ClassName<PopupReplaceCloudDataCtrl>(), OpenCloudConflict},
        {ClassName<PopupRewardInfoCtrl>(), OpenRewardInfo},
        {ClassName<PopupUnlockSkinBuyGoldCtrl>(), OpenSkinPopup<PopupUnlockSkinBuyGoldCtrl>},
        {ClassName<PopupNewSkinCtrl>(), OpenSkinPopup<PopupNewSkinCtrl>},
        {ClassName<PopupPreviewSkinCtrl>(), OpenSkinPopup<PopupPreviewSkinCtrl>},
    };
    return Catalog;
}

// Driver::Open looks here as well, and a name found in both catalogs opens the popup. These
// entries make their overlay through the factory and do not go through OpenPopup.
const std::map<std::string, std::function<void()>, std::less<>>& LessonCatalog()
{
    static const std::map<std::string, std::function<void()>, std::less<>> Catalog{
        Lesson<TutBoosterPreCtrl>(),
        Lesson<TutEventSpinCtrl>(),
        Lesson<TutDailyQuestCtrl>(),
        Lesson<TutRouletteSpinCtrl>(),
    };
    return Catalog;
}

std::vector<std::string> OpenPopupNames()
{
    // The names come from the real type of each popup, as typeid looks through a reference to a
    // polymorphic base: an open gold shop is listed as PopupShopGoldCtrl, not as Popup. A class
    // that is open twice is listed twice. The search starts at the object of the GameUIController,
    // which must exist by then.
    std::vector<std::string> names;
    GameUIController::Instance()->GetObject().ForEach<Popup>(
        [&](const Popup& popup) { names.push_back(UnqualifiedName(typeid(popup))); });
    return names;
}

}
