#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/Mailbox/MailboxCfModel.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline Mailbox {

// One mail, opened: its letter and, until they are claimed, its rewards. Leaving it goes back to the list.
class PopupMailboxDetailCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open(const MailboxItemCfModel& configModel, bool openFromStart);
    void ClaimReward();
    void ClosePopup();

private:
    void UpdateUIData();

    LocalizationTextItemUICtrl& _txtTitle = Bind<LocalizationTextItemUICtrl>("txtMailTitle");
    Text& _txtTime = Bind<Text>("txtMailTime");
    Object& _rewardLayout = Bind("rewardLayout");
    Object& _objClaimed = Bind("objClaimed");
    CellList<RewardItemUICtrl> _listRwItemUI{Bind<RewardItemUICtrl>("rwItem")};
    MailboxItemCfModel _configModel;
    bool _openFromStart = false;
};

}
