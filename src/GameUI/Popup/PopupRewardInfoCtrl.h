#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "GameUI/Common/RewardItemUICtrl.h"

namespace YmoGames::Mivora::inline GameUI {

// A bubble that shows what a reward holds, above a point of the screen. Any tap closes it.
class PopupRewardInfoCtrl final : public Singleton<PopupRewardInfoCtrl, Popup> {
public:
    using Singleton::Singleton;

    // The bubble extends to the left of the point, to its right, or for any other AnchorPos to both sides.
    void Open(const RewardList& listRwItem, Vec3 dstPos, AnchorPos anPos);
    void Close() { popupCtrl.CloseImmediate(); }

private:
    void KeepOnScreen() const;

    Object& _listRwItemUIPos = Bind("listRwItemUIPos");
    Widget& _bubble = Bind<Widget>("bubble");
    const Widget& _safeArea = Bind<Widget>("safeArea");
    CellList<RewardItemUICtrl> _listRwItemUI{Bind<RewardItemUICtrl>("rwItem")};
};

}
