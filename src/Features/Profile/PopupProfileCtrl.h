#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "Engine/UI/TextField.h"
#include "Features/Profile/AvatarItemUICtrl.h"

namespace YmoGames::Mivora::inline Profile {

// Edits the player's name and avatar. Every change is saved as it is made.
class PopupProfileCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open();
    void ClosePopup();

private:
    void UpdateUIData();
    void OnChangeUsername();
    static void OnEndEditUsername();

    Image& _imgAvatar = Bind<Image>("imgCurrentAvatar");
    TextField& _txtUsername = Bind<TextField>("txtUsername");
    CellList<AvatarItemUICtrl> _listAvatarItem{Bind<AvatarItemUICtrl>("avatar")};
};

}
