/*
 * Fills a bubble with one cell per reward item, hangs it at a point and pushes it back inside the
 * safe area before it appears.
 */
#include "GameUI/Popup/PopupRewardInfoCtrl.h"

#include "Engine/UI/Layout.h"

namespace YmoGames::Mivora::inline GameUI {

void PopupRewardInfoCtrl::Open(const RewardList& listRwItem, Vec3 dstPos, AnchorPos anPos)
{
    _listRwItemUI.Show(listRwItem.size());
    for (size_t i = 0; i < listRwItem.size(); ++i)
        _listRwItemUI[i].SetData(listRwItem[i]);

    _bubble.anchor.x = anPos == AnchorPos::Left ? 1 : anPos == AnchorPos::Right ? 0 : 0.5f;
    // KeepOnScreen measures the bubble, so the filled cells have to be laid out first.
    RebuildLayout(GetObject());
    _listRwItemUIPos.SetWorldPosition(dstPos);
    KeepOnScreen();
    popupCtrl.OpenImmediate();
}

// Only the bubble moves; its tail goes on pointing at the reward.
void PopupRewardInfoCtrl::KeepOnScreen() const
{
    const Rect bounds = _bubble.CanvasBounds();
    const Rect safe = _safeArea.CanvasBounds();
    // A bubble that starts 20 units left of the safe area gets a push of 20 + 0; one that lies
    // inside gets 0.
    const Vec2 push = glm::max(safe.min - bounds.min, 0.f) + glm::min(safe.max - bounds.max, 0.f);
    _bubble.GetObject().position += Vec3(push, 0);
}

}
