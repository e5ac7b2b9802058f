#pragma once

#include "Features/Skins/SkinPopup.h"

namespace YmoGames::Mivora::inline Skin {

// Shows a skin up close, with what it is.
class PopupPreviewSkinCtrl final : public SkinPopup {
public:
    using SkinPopup::SkinPopup;
};

}
