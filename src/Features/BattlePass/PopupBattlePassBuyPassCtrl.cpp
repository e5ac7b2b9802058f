#include "Features/BattlePass/PopupBattlePassBuyPassCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/Currency/CurrencyManager.h"

namespace YmoGames::Mivora::inline BattlePass {

void PopupBattlePassBuyPassCtrl::Open()
{
    const bool owned = BattlePassManager::Instance()->dataModel.passActive;
    _btnActivePass.SetActive(!owned);
    _btnPassActive.SetActive(owned);
    OnTap("btnActivePass", [this] { ActivePass(); });
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

// The pass pays its hearts once: a second grant of the same season, from another popup or a quick finger, is refused.
void PopupBattlePassBuyPassCtrl::ActivePass()
{
    _btnActivePass.SetActive(false);
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    if (BattlePassManager::Instance()->SeasonActivePass()) {
        const int32_t hearts = CurrencyManager::Instance()->configModel.heartMaxStackExtra;
        GameManager::Instance()->ClaimItem({{ItemType::Heart, hearts}}, CurrencyUsePos::battle_pass_paid);
    }
    popupCtrl.CloseScale();
}

}
