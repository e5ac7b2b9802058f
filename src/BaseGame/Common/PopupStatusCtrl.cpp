/*
 * Shows the currency manager's gold, hearts and tickets as text. OnCreate registers one callback
 * for each counter, and each callback redraws its own counter from the manager's data. The heart
 * counter also chooses between three states: endless, recovering and full.
 */
#include "BaseGame/Common/PopupStatusCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Localization/LocalizationManager.h"
#include "Features/Currency/CurrencyManager.h"

namespace YmoGames::Mivora::inline Common {

void PopupStatusCtrl::UpdateGoldStatus()
{
    _txtCurGold.SetText(YmoUtils::FormatGoldStatus(CurrencyManager::Instance()->dataModel.gold));
}

void PopupStatusCtrl::UpdateHeartStatus()
{
    const CurrencyManager& currency = *CurrencyManager::Instance();
    const CurrencyDbModel& data = currency.dataModel;
    const bool isEndless = currency.HasEndlessHearts();
    // With a maximum of 5, a player with 4 hearts sees the countdown and the add button; one with
    // 5 or more sees the full label.
    const bool isRecovering = !isEndless && data.heart < currency.GetHeartMaxStack();

    _iconHeartEndless.SetActive(isEndless);
    _btnAddHeartActive.SetActive(isRecovering);
    _txtCurHeart.SetVisible(!isEndless);
    _txtCurHeart.SetText(YmoUtils::FormatGoldStatus(data.heart));

    // heartEndlessTime is an instant, so the current time is subtracted to get the seconds left.
    if (isEndless)
        _txtHeartRecv.SetText(YmoUtils::FormatTimePrettyShort(data.heartEndlessTime - Now()));
    else if (isRecovering)
        _txtHeartRecv.SetText(YmoUtils::FormatHeartTimeStatus(currency.SecondsToNextHeart()));
    else
        _txtHeartRecv.SetText(LocalizationManager::Instance()->GetTextByLanguage(TextKey::UI_HeartMaxLabel));
}

void PopupStatusCtrl::UpdateTicketStatus()
{
    _txtCurTicket.SetText(YmoUtils::FormatGoldStatus(CurrencyManager::Instance()->dataModel.ticket));
}

void PopupStatusCtrl::OnCreate()
{
    CurrencyManager& currency = *CurrencyManager::Instance();
    currency.AddCallbackChangeGold(*this, [this] { UpdateGoldStatus(); });
    currency.AddCallbackChangeHeart(*this, [this] { UpdateHeartStatus(); });
    currency.AddCallbackChangeTicket(*this, [this] { UpdateTicketStatus(); });
}

}
