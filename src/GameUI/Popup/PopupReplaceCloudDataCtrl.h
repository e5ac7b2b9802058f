#pragma once

#include "BaseGame/Common/Popup.h"
#include "Features/Profile/ProfileDbModel.h"
#include "Gameplay/Models/GameplayDbModel.h"

namespace YmoGames::Mivora::inline GameUI {

// Sets this device's progress beside a cloud copy that is further ahead. Only a choice of one closes it.
class PopupReplaceCloudDataCtrl final : public Popup {
public:
    using Popup::Popup;

    // An upload that broke off may have left the cloud without a profile.
    void Open(const std::optional<ProfileCloudModel>& profile, const GameplayCloudModel& gameplay);

private:
    void ShowSide(int side, const ProfileDbModel* profile, const GameplayDbModel& gameplay) const;
    void ReplaceCloudDataToLocal();
    void ReplaceLocalDataToCloud();
};

}
