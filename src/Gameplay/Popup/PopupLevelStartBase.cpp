/*
 * Runs the pre-booster choice that the level-start popups share. OpenBase connects the items and
 * the wallet to this popup; a tap then flips a pick or leads to the purchase popup, and each flip
 * redraws the items. The picks and the stock live outside the popup, so
 * UpdateBoosterPreStartStatus reads them afresh every time. Derived popups call OpenBase from
 * their own Open and supply the campaign test and the action that brings them back.
 */
#include "Gameplay/Popup/PopupLevelStartBase.h"

#include "Features/Currency/CurrencyManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/BoosterPreChoice.h"
#include "Gameplay/Popup/LevelExit.h"
#include "Gameplay/Popup/PopupBuyBoosterPreCtrl.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Gameplay {

void PopupLevelStartBase::OpenBase()
{
    CurrencyManager::Instance()->AddCallbackChangeBoosterPre(*this, [this] { UpdateBoosterPreStartStatus(); });
    for (BoosterPreItemUICtrl* item : listBoosterPre)
        item->btnBoosterPre.onClick.Add(*this, [this, index = item->index] { SelectBoosterPre(index); });
    OnTap("btnClose", [this] { Close(); });
}

void PopupLevelStartBase::UpdateBoosterPreStartStatus() const
{
    const CurrencyDbModel& wallet = CurrencyManager::Instance()->dataModel;
    const int32_t levelSelected = GameplayManager::Instance()->dataModel.levelSelected;
    for (BoosterPreItemUICtrl* item : listBoosterPre) {
        const size_t i = IndexOf(item->index);
        const int32_t stock = wallet.listBoosterPre[i];
        const int32_t used = wallet.listBoosterPreUsed[i];
        // The unlock level counts from one and levelSelected from zero. With an unlock level of 5,
        // a levelSelected of 3 is level 4 and still locked, while 4 is level 5 and open.
        const int32_t unlockLevel = TutorialManager::Instance()->GetLevelUnlockBoosterPre(item->index);

        // The lock depends on the level about to be played, not on the highest one reached.
        const bool isLocked = IsCampaign() && levelSelected < unlockLevel - 1;
        item->objLock.SetActive(isLocked);
        item->txtLevelUnlock.UpdateTextLanguage({std::to_string(unlockLevel)});
        item->btnBoosterPre.SetVisible(!isLocked);
        // A pick that can no longer be used is dropped here, before isPicked is read below, so
        // that the item is not drawn as selected. The method is const, yet it changes the shared
        // picks.
        if (isLocked || stock <= 0)
            SetBoosterPrePicked(item->index, false);

        const bool isPicked = IsBoosterPrePicked(item->index);
        item->objSelected.SetActive(isPicked);
        item->objPlus.SetActive(stock <= 0);
        item->txtNumb.SetText(std::to_string(stock));
        // Free and the number exclude each other, and both give way to the selected mark. Without
        // stock neither shows, only the plus.
        const bool isFree = IsCampaign() && used <= 0;
        item->objFree.SetActive(!isPicked && stock > 0 && isFree);
        item->objNumb.SetActive(!isPicked && stock > 0 && !isFree);
        // Marks the item only on the very level that unlocks it, and only until it is picked.
        item->tagTut.SetActive(IsCampaign() && unlockLevel == levelSelected + 1 && !isPicked);
    }
}

void PopupLevelStartBase::SelectBoosterPre(BoosterPreIndex bi)
{
    if (popupCtrl.OnAction())
        return;
    if (CurrencyManager::Instance()->GetNumbBoosterPre(bi) > 0) {
        SetBoosterPrePicked(bi, !IsBoosterPrePicked(bi));
        UpdateBoosterPreStartStatus();
        return;
    }
    // Reached only with nothing in stock: the pick stays as it was, and the purchase popup gets
    // the action that opens this kind of popup again.
    OpenPopup<PopupBuyBoosterPreCtrl>(bi, ReopenAction());
    popupCtrl.CloseScale();
}

void PopupLevelStartBase::Close()
{
    if (GameUIGameplayCtrl::Instance()->IsActive())
        ReturnHome();
    popupCtrl.CloseScale();
}

}
