#pragma once

#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/Mailbox/MailboxCfModel.h"

namespace YmoGames::Mivora::inline Mailbox {

class PopupMailboxCtrl;

// One mail in the mailbox's list: its title, its date and whether it is new. A tap opens it.
class MailboxItemUICtrl final : public Component {
public:
    using Component::Component;

    void SetData(const MailboxItemCfModel* configModel, PopupMailboxCtrl& popupMailbox);
    void OpenMailDetail() const;

private:
    void OnCreate() override;

    Object& _iconNewMail = Bind("iconNewMail");
    Object& _iconReadMail = Bind("iconReadMail");
    LocalizationTextItemUICtrl& _txtTitle = Bind<LocalizationTextItemUICtrl>("txtMailTitle");
    Text& _txtTime = Bind<Text>("txtMailTime");
    MailboxItemCfModel _configModel;
    PopupMailboxCtrl* _popupMailbox = nullptr;
};

}
