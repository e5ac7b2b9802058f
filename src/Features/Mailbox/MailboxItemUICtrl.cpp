/*
 * Fills one row of the mailbox list and opens its mail on a tap. SetData keeps a copy of the mail
 * and the address of the popup that owns the list; OpenMailDetail needs that popup, so a tap
 * before SetData does nothing.
 */
#include "Features/Mailbox/MailboxItemUICtrl.h"

#include "Engine/UI/Button.h"
#include "Features/Mailbox/MailboxManager.h"
#include "Features/Mailbox/PopupMailboxCtrl.h"
#include "Features/Mailbox/PopupMailboxDetailCtrl.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Mailbox {

void MailboxItemUICtrl::OnCreate()
{
    Sibling<Button>().onClick.Add(*this, [this] { OpenMailDetail(); });
}

void MailboxItemUICtrl::SetData(const MailboxItemCfModel* configModel, PopupMailboxCtrl& popupMailbox)
{
    _popupMailbox = &popupMailbox;
    // A null configModel leaves the row's earlier mail in place and draws it again. The copy keeps
    // the row valid when the manager's list is replaced later.
    if (configModel)
        _configModel = *configModel;
    GetObject().name = fmt::format("btnMail{}", _configModel.index);
    _txtTitle.UpdateTextLanguage({_configModel.version});
    _txtTime.SetText(_configModel.time);
    const bool isNew = !MailboxManager::Instance()->IsClaimed(_configModel);
    _iconNewMail.SetActive(isNew);
    _iconReadMail.SetActive(!isNew);
}

// The list goes without asking for the next greeting: the mail opens in its place, and leads back to it.
void MailboxItemUICtrl::OpenMailDetail() const
{
    if (!_popupMailbox || _popupMailbox->popupCtrl.OnAction())
        return;
    _popupMailbox->popupCtrl.CloseScale();
    OpenPopup<PopupMailboxDetailCtrl>(_configModel, _popupMailbox->OpenFromStart());
}

}
