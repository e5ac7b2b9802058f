#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/PopupLanguageItemCtrl.h"
#include "Engine/UI/ScrollView.h"

namespace YmoGames::Mivora::inline Localization {

// The language picker. A tap on a row changes the language at once, and the popup stays.
class PopupLanguageCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open(Action closeCallback = {});
    void MoveToItemSelected();
    void ClosePopup();

private:
    CellList<PopupLanguageItemCtrl> _listItem{Bind<PopupLanguageItemCtrl>("language")};
    ScrollView& _listItemLayoutViewport = Bind<ScrollView>("listLanguage");
    Action _closeCallback;
};

}
