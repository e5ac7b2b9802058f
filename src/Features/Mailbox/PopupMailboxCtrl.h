#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "Features/Mailbox/MailboxItemUICtrl.h"

namespace YmoGames::Mivora::inline Mailbox {

// The list of mails: those still to open first, the newest first in each part.
class PopupMailboxCtrl final : public Popup {
public:
    using Popup::Popup;

    // From the popups that greet the player, the next of them follows once the mailbox is left.
    void Open(bool openFromStart);
    void ClosePopup();

    bool OpenFromStart() const { return _openFromStart; }

private:
    void UpdateUIData();

    CellList<MailboxItemUICtrl> _listMailUI{Bind<MailboxItemUICtrl>("mail")};
    Object& _objEmpty = Bind("objEmpty");
    Object& _imgMailboxFull = Bind("imgMailboxFull");
    Object& _imgMailboxEmpty = Bind("imgMailboxEmpty");
    bool _openFromStart = false;
};

}
