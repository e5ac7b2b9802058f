/*
 * Shows the local progress as side 1 and the cloud's as side 2, then passes the player's choice to
 * GameManager. Open reads the local data from the two managers and takes the cloud's as arguments,
 * and ShowSide fills either side from the same kinds of model. Each choice starts one replacement
 * and then closes the popup.
 */
#include "GameUI/Popup/PopupReplaceCloudDataCtrl.h"

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/Image.h"
#include "Features/Profile/ProfileManager.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline GameUI {

void PopupReplaceCloudDataCtrl::Open(const std::optional<ProfileCloudModel>& profile,
                                     const GameplayCloudModel& gameplay)
{
    ShowSide(1, &ProfileManager::Instance()->dataModel, GameplayManager::Instance()->dataModel);
    ShowSide(2, profile ? &profile->fields : nullptr, gameplay.fields);
    OnTap("btnKeepLocal", [this] { ReplaceLocalDataToCloud(); });
    OnTap("btnKeepCloud", [this] { ReplaceCloudDataToLocal(); });
    popupCtrl.OpenScale();
}

// Without a profile the side keeps the template's stand-ins.
void PopupReplaceCloudDataCtrl::ShowSide(int side, const ProfileDbModel* profile, const GameplayDbModel& gameplay) const
{
    // Both sides share one naming scheme: part("txtLevel") gives "txtLevel2" for side 2.
    const auto part = [side](std::string_view name) { return fmt::format("{}{}", name, side); };
    // A levelHighest of 41 shows as 42. It is widened to 64 bits before the addition, so the
    // largest 32-bit value cannot overflow.
    Bind<LocalizationTextItemUICtrl>(part("txtLevel"))
        .UpdateTextLanguage({std::to_string(int64_t{gameplay.levelHighest} + 1)});
    if (!profile)
        return;
    Bind<Image>(part("imgAvatar")).SetPicture(ProfileManager::Instance()->configModel.AvatarOrFirst(profile->avatar));
    Bind<Text>(part("txtTime")).SetText(YmoUtils::FormatDateTime(ToLocalTime(profile->updatedTime)));
}

void PopupReplaceCloudDataCtrl::ReplaceCloudDataToLocal()
{
    GameManager::Instance()->ReplaceCloudDataToLocal();
    popupCtrl.CloseScale();
}

void PopupReplaceCloudDataCtrl::ReplaceLocalDataToCloud()
{
    GameManager::Instance()->ReplaceLocalDataToCloud();
    popupCtrl.CloseScale();
}

}
