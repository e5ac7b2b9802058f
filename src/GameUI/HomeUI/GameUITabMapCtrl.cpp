/*
 * Wires the map tab's buttons to their popups and keeps its avatar, counters and Play button
 * current. InitUITab subscribes to the managers, whose callbacks then call the update methods. The
 * avatar and settings updates skip a hidden tab, so SetActive(true) redraws the top bar and the
 * features each time the tab appears. The Play button is the exception and is redrawn even while
 * hidden.
 */
#include "GameUI/HomeUI/GameUITabMapCtrl.h"

#include "Features/Mailbox/MailboxManager.h"
#include "Features/Profile/PopupProfileCtrl.h"
#include "Features/Profile/ProfileManager.h"
#include "Features/Shop/PopupBuyHeartCtrl.h"
#include "Features/Shop/PopupBuyShopPackCtrl.h"
#include "Features/Shop/PopupBuyStarterPackCtrl.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/Popup/PopupSettingCtrl.h"
#include "GameUI/Popup/PopupTopMenuCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline GameUI {

void GameUITabMapCtrl::OnCreate()
{
    Bind<Button>("btnAvatar").onClick.Add(*this, [this] { OpenPopupProfile(); });
    Bind<Button>("btnSetting").onClick.Add(*this, [this] { OpenPopupSetting(); });
    Bind<Button>("btnMenu").onClick.Add(*this, [this] { OpenPopupTopMenu(); });
    Bind<Button>("btnAddGold").onClick.Add(*this, [this] { OpenPopupBuyGold(); });
    Bind<Button>("btnAddHeart").onClick.Add(*this, [this] { OpenPopupBuyHeart(); });
    Bind<Button>("iconRemoveADsPack").onClick.Add(*this, [this] { OpenPopupBuyRemoveADsPack(); });
    Bind<Button>("iconStarterPack").onClick.Add(*this, [this] { OpenPopupBuyStarterPack(); });
    Bind<Button>("iconMiniPack").onClick.Add(*this, [this] { OpenPopupBuyMiniPack(); });
    Bind<Button>("iconSuperPack").onClick.Add(*this, [this] { OpenPopupBuySuperPack(); });
    Bind<Button>("iconVipPack").onClick.Add(*this, [this] { OpenPopupBuyVipPack(); });
    // A tap on the cinema opens the build popup only for the one under construction; for another,
    // OpenCinemaBuild shows a toast with the reason.
    _cinemaIcon.onClick.Add(*this, [this] { OpenCinemaBuild(); });
    Bind<Button>("btnPrevCinema").onClick.Add(*this, [this] { PrevCinemaBuild(); });
    Bind<Button>("btnNextCinema").onClick.Add(*this, [this] { NextCinemaBuild(); });
    // All the difficulty faces start the same campaign level, since UpdateBtnPlayLevel shows just
    // the one that fits. The gameplay screen is looked up at the tap, so it need not exist yet
    // when this tab is created.
    for (Button* button : _listBtnLevel)
        button->onClick.Add(*this, [] { GameUIGameplayCtrl::Instance()->PlayCampaign(); });
}

void GameUITabMapCtrl::InitUITab()
{
    InitUITopBar();
    InitUIFeature();
    InitUICinemaBuild();
    // This only subscribes; the button gets its face and number from UpdateBtnPlayLevel, which
    // SetActive(true) also calls.
    InitBtnPlayLevelStatus();
}

void GameUITabMapCtrl::SetActive(bool shown)
{
    // Must precede the updates below: IsActive reads this object's own flag, and those that check
    // it would return without drawing.
    GetObject().SetActive(shown);
    if (!shown)
        return;
    UpdateUITopBarActive();
    UpdateUIFeatureActive();
    UpdateBtnPlayLevel();
}

// The counters follow the currencies by the status strip's own listeners.
void GameUITabMapCtrl::InitUITopBar()
{
    ProfileManager::Instance()->AddCallbackUpdateProfile(*this, [this] { UpdateProfileStatus(); });
    MailboxManager::Instance()->AddCallbackMailbox(*this, [this] { UpdateSettingStatus(); });
}

void GameUITabMapCtrl::UpdateUITopBarActive()
{
    UpdateProfileStatus();
    UpdateGoldStatus();
    UpdateHeartStatus();
    UpdateTicketStatus();
    UpdateSettingStatus();
}

void GameUITabMapCtrl::UpdateProfileStatus()
{
    // A change that arrives while the tab is hidden is not lost, as UpdateUITopBarActive reads the
    // profile afresh when the tab is shown.
    if (!IsActive())
        return;
    const ProfileManager& profile = *ProfileManager::Instance();
    _imgAvatar.SetPicture(profile.configModel.AvatarOrFirst(profile.dataModel.avatar));
}

// The settings carry no news of their own.
void GameUITabMapCtrl::UpdateSettingStatus()
{
    if (IsActive())
        _notifySetting.SetActive(false);
}

void GameUITabMapCtrl::OpenPopupProfile()
{
    OpenPopup<PopupProfileCtrl>();
}

void GameUITabMapCtrl::OpenPopupBuyGold()
{
    // Gold is sold on the shop tab, so this slides the home screen there instead of opening a
    // popup. During a slide only the shop's scroll position changes, because OpenTabShop turns the
    // call away.
    GameUIHomeCtrl::Instance()->OpenTabShopGold();
}

void GameUITabMapCtrl::OpenPopupBuyHeart()
{
    PopupBuyHeartCtrl::OpenWhileShort();
}

void GameUITabMapCtrl::OpenPopupSetting()
{
    OpenPopup<PopupSettingCtrl>();
}

void GameUITabMapCtrl::OpenPopupTopMenu()
{
    OpenPopup<PopupTopMenuCtrl>();
}

void GameUITabMapCtrl::OpenPopupBuyRemoveADsPack()
{
    PopupController::Instance()->OpenPopupBuyRemoveADsPack();
}

void GameUITabMapCtrl::OpenPopupBuyStarterPack()
{
    OpenPopup<PopupBuyStarterPackCtrl>(false);
}

void GameUITabMapCtrl::OpenPopupBuyMiniPack()
{
    OpenPopup<PopupBuyMiniPackCtrl>();
}

void GameUITabMapCtrl::OpenPopupBuySuperPack()
{
    OpenPopup<PopupBuySuperPackCtrl>();
}

void GameUITabMapCtrl::OpenPopupBuyVipPack()
{
    OpenPopup<PopupBuyVipPackCtrl>();
}

void GameUITabMapCtrl::InitBtnPlayLevelStatus()
{
    GameplayManager::Instance()->AddCallbackChangeLevelData(*this, [this] { UpdateBtnPlayLevel(); });
}

// Kept up to date while hidden as well, so that the level that a tutorial or a popup points at is always right.
void GameUITabMapCtrl::UpdateBtnPlayLevel()
{
    // The selected level counts from 0 and the label from 1: a levelSelected of 11 reads as 12.
    const int32_t level = GameplayManager::Instance()->dataModel.levelSelected;
    const DifficultLevel difficulty = GameplayManager::Instance()->GetLevelConfig(level).difficultLevel;
    for (size_t index = 0; index < _listBtnLevel.size(); ++index) {
        Object& face = _listBtnLevel[index]->GetObject();
        // The difficulty's numeric value is the index of the face: a value of 1 shows btnLevelHard
        // and hides the other two. A new difficulty therefore needs a face at the same place in
        // _listBtnLevel, or no Play button would show for its levels.
        face.SetActive(index == static_cast<size_t>(difficulty));
        // Hidden faces get the number too. Each face must hold a txtPlayLevel child with this
        // component, as the results of both lookups are used unchecked.
        face.Find("txtPlayLevel")->Get<LocalizationTextItemUICtrl>()->UpdateTextLanguage({std::to_string(level + 1)});
    }
}

}
