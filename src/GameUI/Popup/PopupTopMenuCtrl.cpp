/*
 * Leads from the menu to the settings, the mailbox or the rating, and closes the menu with the
 * same tap. Open takes the state of the mailbox badge and the rating button from their managers
 * each time.
 */
#include "GameUI/Popup/PopupTopMenuCtrl.h"

#include "Features/Mailbox/MailboxManager.h"
#include "Features/Mailbox/PopupMailboxCtrl.h"
#include "GameUI/Popup/PopupRateMeCtrl.h"
#include "GameUI/Popup/PopupSettingCtrl.h"
#include "GameUI/PopupController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline GameUI {

void PopupTopMenuCtrl::OnCreate()
{
    OnTap("btnSetting", [this] { OpenPopupSetting(); });
    OnTap("btnMailbox", [this] { OpenPopupMailbox(); });
    OnTap("btnRateMe", [this] { OpenPopupRateMe(); });
    OnTap("btnClose", [this] { popupCtrl.CloseImmediate(); });
}

// The badges show what was due when the menu opened; the menu is gone again before that can change.
void PopupTopMenuCtrl::Open()
{
    notifySetting.SetActive(false);
    notifyMailbox.SetActive(MailboxManager::Instance()->notifyMailbox);
    btnRateMe.SetActive(!TutorialManager::Instance()->dataModel.tutReviewGameStatus);
    popupCtrl.OpenImmediate();
}

void PopupTopMenuCtrl::OpenPopupSetting()
{
    // The next popup is created before the menu closes, so there is no moment between them without
    // a popup.
    OpenPopup<PopupSettingCtrl>();
    popupCtrl.CloseImmediate();
}

void PopupTopMenuCtrl::OpenPopupMailbox()
{
    // The chain at the start of play passes true here; a tap on the menu is not part of it.
    OpenPopup<PopupMailboxCtrl>(false);
    popupCtrl.CloseImmediate();
}

void PopupTopMenuCtrl::OpenPopupRateMe()
{
    OpenPopup<PopupRateMeCtrl>();
    popupCtrl.CloseImmediate();
}

}
