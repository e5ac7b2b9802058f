#include "GameUI/Popup/PopupNewVersionCtrl.h"

#include "BaseGame/GameManager.h"

namespace YmoGames::Mivora::inline GameUI {

void PopupNewVersionCtrl::Open()
{
    OnTapOpenLink("btnGoToStore", GameManager::Instance()->configModel.linkUrlCHPlay);
    OnTap("btnLater", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

}
