/*
 * Shows one mail, pays out its rewards and leads back to the list. Whether the mail is claimed is
 * not stored here: UpdateUIData asks MailboxManager each time. The openFromStart flag is only
 * carried through, so that the reopened list still knows how it was reached.
 */
#include "Features/Mailbox/PopupMailboxDetailCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Features/Mailbox/MailboxManager.h"
#include "Features/Mailbox/PopupMailboxCtrl.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Mailbox {

void PopupMailboxDetailCtrl::Open(const MailboxItemCfModel& configModel, bool openFromStart)
{
    // A row passes its own member by reference after it has told the list to close, so the popup
    // keeps a copy.
    _configModel = configModel;
    _openFromStart = openFromStart;
    _txtTitle.UpdateTextLanguage({_configModel.version});
    _txtTime.SetText(_configModel.time);

    _listRwItemUI.Show(_configModel.listRwItem.size());
    for (size_t cell = 0; cell < _listRwItemUI.Size(); ++cell)
        _listRwItemUI[cell].SetData(_configModel.listRwItem[cell]);

    MailboxManager& mailbox = *MailboxManager::Instance();
    // Registered before a mail without rewards is claimed below, so that this claim also reaches
    // the popup.
    mailbox.AddCallbackMailbox(*this, [this] { UpdateUIData(); });
    // A mail that brings nothing is done with once it has been read, so that it no longer asks to be opened.
    if (!_configModel.HasReward())
        mailbox.ClaimMailbox(_configModel.index);

    OnTap("btnClaim", [this] { ClaimReward(); });
    OnTap("btnClose", [this] { ClosePopup(); });
    popupCtrl.OpenScale();
}

void PopupMailboxDetailCtrl::ClaimReward()
{
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    // The flag is set first, and its result decides the payment: a second tap gets false and pays
    // nothing.
    if (MailboxManager::Instance()->ClaimMailbox(_configModel.index))
        GameManager::Instance()->ClaimItem(_configModel.listRwItem, CurrencyUsePos::mail_box);
}

void PopupMailboxDetailCtrl::ClosePopup()
{
    popupCtrl.CloseScale();
    OpenPopup<PopupMailboxCtrl>(_openFromStart);
}

void PopupMailboxDetailCtrl::UpdateUIData()
{
    const bool isClaimed = MailboxManager::Instance()->IsClaimed(_configModel);
    // Without rewards both objects stay hidden; with rewards one of them shows, depending on the
    // claim.
    _rewardLayout.SetActive(_configModel.HasReward() && !isClaimed);
    _objClaimed.SetActive(_configModel.HasReward() && isClaimed);
}

}
