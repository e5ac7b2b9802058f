/*
 * Lists the visible mails and, if it was opened from the start popups, returns to them on closing.
 * The callback registered in Open rebuilds all rows through UpdateUIData, and each row gets this
 * popup so that it can close it on a tap.
 */
#include "Features/Mailbox/PopupMailboxCtrl.h"

#include "Features/Mailbox/MailboxManager.h"
#include "GameUI/GameUIController.h"

#include <ranges>

namespace YmoGames::Mivora::inline Mailbox {

void PopupMailboxCtrl::Open(bool openFromStart)
{
    _openFromStart = openFromStart;
    MailboxManager::Instance()->AddCallbackMailbox(*this, [this] { UpdateUIData(); });
    OnTap("btnClose", [this] { ClosePopup(); });
    popupCtrl.OpenScale();
}

void PopupMailboxCtrl::ClosePopup()
{
    popupCtrl.CloseScale();
    if (_openFromStart)
        GameUIController::Instance()->OpenPopupStartGame();
}

void PopupMailboxCtrl::UpdateUIData()
{
    const MailboxManager& mailbox = *MailboxManager::Instance();
    // The pointers lead straight into configModel and serve only during this call; SetData copies
    // what a row keeps.
    std::vector<const MailboxItemCfModel*> listed;
    // The first pass takes unclaimed mails and the second claimed ones, each from the back of the
    // configured list. With mails 0, 1 and 2 in that order and only 1 claimed, the rows read 2, 0,
    // 1.
    for (const bool claimed : {false, true}) {
        for (const MailboxItemCfModel& mail : mailbox.configModel.listMailVersion | std::views::reverse) {
            if (mail.show && mailbox.IsClaimed(mail) == claimed)
                listed.push_back(&mail);
        }
    }

    _listMailUI.Show(listed.size());
    for (size_t row = 0; row < listed.size(); ++row)
        _listMailUI[row].SetData(listed[row], *this);
    _objEmpty.SetActive(listed.empty());
    // The box's flag stays up while a mail in it is still to be opened; unclaimed mails come first.
    const bool hasNew = !listed.empty() && !mailbox.IsClaimed(*listed.front());
    _imgMailboxFull.SetActive(hasNew);
    _imgMailboxEmpty.SetActive(!hasNew);
}

}
