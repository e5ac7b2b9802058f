/*
 * Creates popups from templates named after their classes and keeps no list of them: the living
 * children of popupLocation are the open popups. The templates in the header go through
 * Instantiate, which turns a failed creation into null.
 */
#include "GameUI/PopupController.h"

#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/Runtime.h"
#include "Engine/Templates/TemplateLibrary.h"
#include "Features/Shop/PopupBuyRemoveADsPackCtrl.h"
#include "GameUI/Popup/PopupRewardInfoCtrl.h"

namespace YmoGames::Mivora::inline GameUI {

void PopupController::CloseAll() const
{
    for (const Object* popup : popupLocation.LivingChildren())
        popup->Get<PopupBaseCtrl>()->CloseScale();
}

bool PopupController::HasPopupActive() const
{
    return !popupLocation.LivingChildren().empty() || IsNetworkPaused() || ADsManager::Instance()->IsAdOnScreen();
}

void PopupController::OpenPopupRewardInfo(const RewardList& listRwItem, Vec3 dstPos, AnchorPos anPos)
{
    // The bubble is a singleton, so while an old one lives CreateInstance would return null and
    // the new reward would not show.
    if (const auto* bubble = PopupRewardInfoCtrl::Instance())
        bubble->GetObject().Destroy();
    OpenPopup<PopupRewardInfoCtrl>(listRwItem, dstPos, anPos);
}

void PopupController::OnUpdate(float)
{
    // The press already closes the bubble, without waiting for the release.
    if (auto* bubble = PopupRewardInfoCtrl::Instance(); bubble && GetRuntime().input.GetPointer().wentDown)
        bubble->Close();
}

Object* PopupController::Instantiate(const std::string& className, Object& parent) const
{
    if (!GetRuntime().assets.Templates().Contains(className)) {
        Log::Error("no popup template carries {}", className);
        return nullptr;
    }
    Object& popup = GetRuntime().factory.Instantiate(className, parent);
    // A second copy of an open singleton popup is no longer alive at this point.
    return popup.IsAlive() ? &popup : nullptr;
}

void PopupController::OpenPopupBuyRemoveADsPack() const
{
    OpenPopup<PopupBuyRemoveADsPackCtrl>();
}

}
