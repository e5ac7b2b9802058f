/*
 * Fills a popup with one skin's pictures and description, then opens it.
 */
#include "Features/Skins/SkinPopup.h"

namespace YmoGames::Mivora::inline Skin {

void SkinPopup::Open(const SkinItemCfModel& config)
{
    ShowSkin(config);
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
    OnTap("btnOk", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

void SkinPopup::ShowSkin(const SkinItemCfModel& config)
{
    // An empty name keeps the picture that is already there, which also goes for the icon.
    if (!config.frame.empty())
        _imgFrame.SetPicture(config.frame);
    if (!config.icon.empty())
        _imgIcon.SetPicture(config.icon);
    _txtDes.SetText(config.des);
}

}
