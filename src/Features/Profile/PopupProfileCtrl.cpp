/*
 * Connects the name field and the avatar cells to ProfileManager. An accepted edit goes to the
 * manager at once, and a refused one is undone by drawing the stored name again.
 */
#include "Features/Profile/PopupProfileCtrl.h"

#include "Features/Profile/ProfileManager.h"

namespace YmoGames::Mivora::inline Profile {

void PopupProfileCtrl::Open()
{
    ProfileManager& profile = *ProfileManager::Instance();
    profile.AddCallbackUpdateProfile(*this, [this] { UpdateUIData(); });

    _listAvatarItem.Show(profile.configModel.listAvatar.size());
    // A cell's position in the list is also its avatar's index.
    for (size_t i = 0; i < _listAvatarItem.Size(); ++i)
        _listAvatarItem[i].Init(static_cast<int32_t>(i));

    _txtUsername.onValueChanged.Add(*this, [this] { OnChangeUsername(); });
    _txtUsername.onEndEdit.Add(*this, OnEndEditUsername);
    OnTap("btnClose", [this] { ClosePopup(); });
    popupCtrl.OpenScale();
}

void PopupProfileCtrl::ClosePopup()
{
    popupCtrl.CloseScale();
}

void PopupProfileCtrl::UpdateUIData()
{
    const ProfileManager& profile = *ProfileManager::Instance();
    _imgAvatar.SetPicture(profile.configModel.listAvatar[profile.dataModel.avatar]);
    _txtUsername.SetText(profile.dataModel.username);
}

void PopupProfileCtrl::OnChangeUsername()
{
    ProfileManager& profile = *ProfileManager::Instance();
    // A matching name of 15 characters is stored; at 16 the length test fails and the field
    // returns to the stored name.
    if (profile.MayBeTyped(_txtUsername.GetText()))
        profile.ChangeUserName(_txtUsername.GetText());
    else
        UpdateUIData();
}

void PopupProfileCtrl::OnEndEditUsername()
{
    ProfileManager& profile = *ProfileManager::Instance();
    // The stored name can be empty while the player types, so a generated one takes its place when
    // editing ends.
    if (profile.dataModel.username.empty())
        profile.ChangeUserName(profile.MakeFreshName());
}

}
