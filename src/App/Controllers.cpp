/*
 * Registers the game's component classes with an ObjectFactory, in three ways: by tag, by the
 * presence of an attribute, or as plain controllers listed by type. It keeps no state; the result
 * lives in the factory it is given. Game's constructor calls it before its first Instantiate,
 * which asks for controllers by name. A class that is misspelt here fails to compile, but the tag
 * and attribute names are plain strings that the compiler cannot check.
 */
#include "App/Controllers.h"

#include "BaseGame/Common/ButtonControl.h"
#include "BaseGame/Common/ObjRotateCtrl.h"
#include "BaseGame/Common/PopupStatusCtrl.h"
#include "BaseGame/Localization/LocalizationTextLoadingUICtrl.h"
#include "BaseGame/Localization/PopupLanguageCtrl.h"
#include "BaseGame/Rewards/RewardScreen.h"
#include "Cheat/CheatButtonUICtrl.h"
#include "Cheat/CheatUIController.h"
#include "Features/AfkReward/PopupAfkRewardCtrl.h"
#include "Features/BattlePass/PopupBattlePassBuyPassCtrl.h"
#include "Features/BattlePass/PopupBattlePassCtrl.h"
#include "Features/BattlePass/PopupBattlePassInfoCtrl.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "Features/EventSpin/PopupEventSpinCtrl.h"
#include "Features/LevelRace/PopupLevelRaceEndCtrl.h"
#include "Features/LevelRace/PopupLevelRaceInGameCtrl.h"
#include "Features/LevelRace/PopupLevelRaceNewCtrl.h"
#include "Features/LevelRace/PopupLevelRaceRunningCtrl.h"
#include "Features/Mailbox/PopupMailboxCtrl.h"
#include "Features/Mailbox/PopupMailboxDetailCtrl.h"
#include "Features/Profile/PopupProfileCtrl.h"
#include "Features/Quest/PopupDailyQuestCtrl.h"
#include "Features/Ranking/PopupRankingCtrl.h"
#include "Features/Ranking/PopupRankingEndCtrl.h"
#include "Features/Ranking/PopupRankingInfoCtrl.h"
#include "Features/Roulette/PopupRouletteCtrl.h"
#include "Features/Shop/PopupBuyHeartCtrl.h"
#include "Features/Shop/PopupBuyRemoveADsPackCtrl.h"
#include "Features/Shop/PopupBuyShopPackCtrl.h"
#include "Features/Shop/PopupBuyStarterPackCtrl.h"
#include "Features/Shop/PopupShopGoldCtrl.h"
#include "Features/Shop/PopupShopSpecialCtrl.h"
#include "Features/Shop/PopupUnlockRemoveADsCtrl.h"
#include "Features/Skins/CinemaItemBuildCtrl.h"
#include "Features/Skins/PopupCinemaBuildCtrl.h"
#include "Features/Skins/PopupNewSkinCtrl.h"
#include "Features/Skins/PopupPreviewSkinCtrl.h"
#include "Features/Skins/PopupUnlockSkinBuyGoldCtrl.h"
#include "Features/Skins/SkinItemUICtrl.h"
#include "GameUI/Common/ToastItemUICtrl.h"
#include "GameUI/DropItemController.h"
#include "GameUI/GameUIController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/GameUISplashCtrl.h"
#include "GameUI/HomeUI/FeatureButtonUICtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/HomeUI/GameUITabShopCtrl.h"
#include "GameUI/HomeUI/GameUITabSkinCtrl.h"
#include "GameUI/Popup/PopupNetworkErrorCtrl.h"
#include "GameUI/Popup/PopupNewVersionCtrl.h"
#include "GameUI/Popup/PopupRateMeCtrl.h"
#include "GameUI/Popup/PopupReplaceCloudDataCtrl.h"
#include "GameUI/Popup/PopupRewardInfoCtrl.h"
#include "GameUI/Popup/PopupSaveDataCtrl.h"
#include "GameUI/Popup/PopupSettingCtrl.h"
#include "GameUI/Popup/PopupTopMenuCtrl.h"
#include "GameUI/PopupController.h"
#include "GameUI/ToastController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/LevelDesign/LevelDesignController.h"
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
#include "Tutorial/TutBattlePassCtrl.h"
#include "Tutorial/TutBoosterCtrl.h"
#include "Tutorial/TutBoosterJumpCtrl.h"
#include "Tutorial/TutBoosterPreCtrl.h"
#include "Tutorial/TutBuildSkinCtrl.h"
#include "Tutorial/TutFeatureUnlockCtrl.h"
#include "Tutorial/TutGraySeatCtrl.h"
#include "Tutorial/TutLevelRaceCtrl.h"
#include "Tutorial/TutPlayCampaignCtrl.h"
#include "Tutorial/TutPlayLevel1Ctrl.h"
#include "Tutorial/TutWinStreakCtrl.h"
#include "Tutorial/TutorialController.h"
#include "Tutorial/TutorialOverlay.h"

namespace YmoGames::Mivora {

// Runs once for each Game, because the factory belongs to that Game's Runtime and starts out
// without these classes.
void AddControllers(ObjectFactory& factory)
{
    // ButtonControl looks up a sibling Button as it is created and binds to its events, so it
    // belongs on an object that has one.
    factory.AddTag<ButtonControl>("Button");
    // The strings from here to "cheat" are attribute names, and changing one means changing the
    // templates that carry it. "key" and "loadingKey" are two separate attributes that lead to two
    // separate classes.
    factory.AddForAttribute<LocalizationTextItemUICtrl>("key");
    factory.AddForAttribute<LocalizationTextLoadingUICtrl>("loadingKey");
    factory.AddForAttribute<ObjRotateCtrl>("rotateSpeed");
    factory.AddForAttribute<RewardScreen>("rewardScreen");
    factory.AddForAttribute<CheatButtonUICtrl>("cheat");

    // GameUIController is one of the two controllers that Game's constructor instantiates itself;
    // it goes into the canvas layer "screens". Its template must contain an object called
    // "adLayer", which the constructor looks up right afterwards.
    factory.AddControllers<GameUIController, GameUISplashCtrl, PopupController, DropItemController, ToastController>();
    // PopupBaseCtrl and RewardItemUICtrl have no header of their own name in the list above, so
    // their declarations arrive through other includes. The same holds for many item classes
    // below: before removing an include that seems unused, check which of these types it brings
    // in.
    factory.AddControllers<PopupBaseCtrl, PopupStatusCtrl, RewardItemUICtrl, ToastItemUICtrl>();
    factory.AddControllers<PopupNetworkErrorCtrl, PopupNewVersionCtrl, PopupReplaceCloudDataCtrl, PopupSaveDataCtrl,
                           PopupRewardInfoCtrl>();
    factory.AddControllers<PopupLanguageCtrl, PopupLanguageItemCtrl>();
    // CheatUIController is registered without any condition, as are CheatButtonUICtrl above and
    // CheatManager in Game::CreateManagers.
    factory.AddControllers<PopupSettingCtrl, PopupTopMenuCtrl, PopupRateMeCtrl, CheatUIController>();
    factory.AddControllers<PopupProfileCtrl, AvatarItemUICtrl>();
    // Each pack popup is a class of its own and needs its own entry; an entry for one does not
    // cover its neighbours. The mini, super and VIP popups have no header named after them above.
    factory.AddControllers<PopupUnlockRemoveADsCtrl, PopupBuyRemoveADsPackCtrl, PopupBuyStarterPackCtrl,
                           PopupBuyMiniPackCtrl, PopupBuySuperPackCtrl, PopupBuyVipPackCtrl, PopupShopGoldCtrl,
                           PopupShopSpecialCtrl, PopupBuyHeartCtrl>();
    factory.AddControllers<ShopPackUICtrl, GoldPackUICtrl, SpecialPackUICtrl>();
    factory.AddControllers<PopupMailboxCtrl, MailboxItemUICtrl, PopupMailboxDetailCtrl>();
    factory.AddControllers<PopupAfkRewardCtrl, AfkRewardItemUICtrl>();
    factory.AddControllers<PopupChallengeCtrl, ChallengeLevelUICtrl>();
    factory.AddControllers<PopupRouletteCtrl>();
    // Only one header from the quest folder is included above, named after the popup, yet four
    // quest classes are registered here. An item class needs its entry just as the popup does.
    factory
        .AddControllers<PopupDailyQuestCtrl, DailyGiftItemUICtrl, DailyQuestItemUICtrl, DailyQuestRewardItemUICtrl>();
    factory.AddControllers<PopupBattlePassCtrl, BattlePassLevelUICtrl, PopupBattlePassBuyPassCtrl,
                           PopupBattlePassInfoCtrl>();
    factory.AddControllers<PopupEventSpinCtrl, EventShopPackItemUICtrl, EventRewardPointItemCtrl,
                           EventSpinQuestItemCtrl>();
    factory.AddControllers<PopupRankingCtrl, RankingUserUICtrl, PopupRankingEndCtrl, PopupRankingInfoCtrl>();
    // LevelRaceRankUICtrl and LevelRaceRankUIInGameCtrl are different classes despite their
    // similar names, so exchanging one for the other changes what gets registered without any
    // compile error.
    factory.AddControllers<PopupLevelRaceNewCtrl, PopupLevelRaceRunningCtrl, PopupLevelRaceEndCtrl,
                           PopupLevelRaceInGameCtrl, LevelRaceOfferUICtrl, LevelRaceRankUICtrl,
                           LevelRaceRankUIInGameCtrl>();
    factory.AddControllers<GameUIHomeCtrl, GameUITabMapCtrl, GameUITabShopCtrl, FeatureButtonUICtrl>();
    factory.AddControllers<GameUITabSkinCtrl, SkinItemUICtrl, PopupUnlockSkinBuyGoldCtrl, PopupNewSkinCtrl,
                           PopupPreviewSkinCtrl>();
    factory.AddControllers<CinemaItemBuildCtrl, PopupCinemaBuildCtrl>();
    factory.AddControllers<TutorialController, TutorialOverlay>();
    // The headers TutBoosterCtrl.h and TutFeatureUnlockCtrl.h have no class of exactly their own
    // name in these two calls. Look for the concrete tutorial classes here rather than going by
    // the include list.
    factory.AddControllers<TutPlayCampaignCtrl, TutPlayLevel1Ctrl, TutWinStreakCtrl, TutGraySeatCtrl, TutBoosterPreCtrl,
                           TutBoosterTimeCtrl, TutBoosterJumpCtrl, TutBoosterAreaCtrl>();
    factory.AddControllers<TutDailyQuestCtrl, TutRouletteSpinCtrl, TutBuildSkinCtrl, TutAfkRewardCtrl, TutLevelRaceCtrl,
                           TutBattlePassCtrl, TutBadgeLeagueCtrl, TutShopSpecialCtrl, TutEventSpinCtrl,
                           TutChallengeCtrl>();
    factory.AddControllers<GameUIGameplayCtrl, BoosterButtonUICtrl>();
    factory.AddControllers<PopupTimeOutCtrl, PopupPauseGameCtrl, PopupConfirmRetreatCtrl>();
    // GameplayController is the other class that Game's constructor instantiates by name. It is
    // made under "world" after the managers and before the screens.
    factory.AddControllers<GameplayController, LevelDesignController>();
    // Starting and completing a level have separate classes for challenges, while
    // PopupLevelFailedCtrl is the only failure popup registered. A further mode with its own
    // popups would need its entries here.
    factory.AddControllers<PopupBuyBoosterCtrl, PopupBuyBoosterPreCtrl, PopupLevelStartCtrl,
                           PopupLevelStartChallengeCtrl, PopupWinStreakInfoCtrl, PopupLevelCompleteCampaignCtrl,
                           PopupLevelCompleteChallengeCtrl, PopupLevelFailedCtrl>();
    factory.AddControllers<BoosterPreItemUICtrl, WinStreakTierUICtrl, WinStreakGoldUICtrl, WinStreakTimeUICtrl>();
}

}
