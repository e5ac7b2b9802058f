/*
 * Fills the popup with one skin's pictures and description and opens it; an empty picture name
 * leaves that image as it was.
 */
#include "Features/Skins/PopupNewSkinCtrl.h"

namespace YmoGames::Mivora::inline Skin {

void PopupNewSkinCtrl::Open(const SkinItemCfModel& config)
{
    if (!config.frame.empty())
        _imgFrame.SetPicture(config.frame);
    if (!config.icon.empty())
        _imgIcon.SetPicture(config.icon);
    _txtDes.SetText(config.des);
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
    OnTap("btnOk", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

}
