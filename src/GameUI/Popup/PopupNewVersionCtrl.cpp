#include "GameUI/Popup/PopupNewVersionCtrl.h"

#include "BaseGame/GameManager.h"

namespace YmoGames::Mivora::inline GameUI {

void PopupNewVersionCtrl::Open()
{
    OnTapOpenLink("btnGoToStore", GameManager::Instance()->configModel.linkUrlCHPlay, GoToStore);
    OnTap("btnLater", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

// The popup stays open: the player may come back from the store without updating.
void PopupNewVersionCtrl::GoToStore()
{
    OpenLink(GameManager::Instance()->configModel.linkUrlCHPlay);
}

}
