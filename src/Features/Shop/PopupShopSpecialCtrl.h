#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/ScrollView.h"
#include "Features/Shop/SpecialPackUICtrl.h"

namespace YmoGames::Mivora::inline Shop {

// The special packs of the three-day cycle, taken one after another from the top, and the time to the next cycle.
class PopupShopSpecialCtrl final : public Singleton<PopupShopSpecialCtrl, Popup> {
public:
    using Singleton::Singleton;

    void Open(bool openFromStart = false);
    void UpdateUITime();
    void UpdateUIPack();
    void ClosePopup();

private:
    void MoveViewToCurPack(int32_t itemIndex);

    LocalizationTextItemUICtrl& _txtRefreshTime = Bind<LocalizationTextItemUICtrl>("txtRefreshTime");
    CellList<SpecialPackUICtrl> _listPackUI{Bind<SpecialPackUICtrl>("packUI")};
    ScrollView& _packViewLayout = Bind<ScrollView>("packViewLayout");
    int64_t _refreshTime = 0;
    bool _openFromStart = false;
};

}
