/*
 * Ties one cell to an index in the configured avatars. A tap changes the avatar in ProfileManager,
 * and each cell compares its index with the stored one when the profile callback runs, so cells
 * need not know each other.
 */
#include "Features/Profile/AvatarItemUICtrl.h"

#include "Engine/UI/Button.h"
#include "Features/Profile/ProfileManager.h"

namespace YmoGames::Mivora::inline Profile {

void AvatarItemUICtrl::Init(int32_t index)
{
    ProfileManager& profile = *ProfileManager::Instance();
    _index = index;
    GetObject().name = fmt::format("btnAvatar{}", index);
    _imgAvatar.SetPicture(profile.configModel.listAvatar[index]);
    Sibling<Button>().onClick.Add(*this, [this] { SelectAvatar(); });
    profile.AddCallbackUpdateProfile(*this, [this] { UpdateUIData(); });
}

void AvatarItemUICtrl::SelectAvatar() const
{
    // A tap on the marked avatar is ignored, which spares a commit.
    if (!_objSelected.IsActiveSelf())
        ProfileManager::Instance()->ChangeAvatar(_index);
}

void AvatarItemUICtrl::UpdateUIData()
{
    _objSelected.SetActive(ProfileManager::Instance()->dataModel.avatar == _index);
}

}
