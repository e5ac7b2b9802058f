/*
 * Leaves the popup untouched when no banners show; otherwise the layout is rebuilt first, so that
 * the marker's position is current when it is read.
 */
#include "Gameplay/Popup/BannerPlace.h"

#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/UI/Layout.h"

namespace YmoGames::Mivora::inline Gameplay {

bool MoveAsideForBanners(const Popup& popup, const Object& marker)
{
    if (!ADsManager::Instance()->ShowCollapBannerEndGame(true))
        return false;
    if (Object* content = popup.popupCtrl.content) {
        RebuildLayout(popup.GetObject());
        content->SetWorldPosition(marker.WorldPosition());
    }
    return true;
}

}
