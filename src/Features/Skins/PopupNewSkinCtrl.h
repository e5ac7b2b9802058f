#pragma once

#include "Features/Skins/SkinPopup.h"

namespace YmoGames::Mivora::inline Skin {

// Announces a skin that has just become the player's.
class PopupNewSkinCtrl final : public SkinPopup {
public:
    using SkinPopup::SkinPopup;
};

}
