#pragma once

#include "BaseGame/Common/Popup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Features/Skins/SkinCfModel.h"

namespace YmoGames::Mivora::inline Skin {

// Shows a skin up close, with what it is.
class PopupPreviewSkinCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open(const SkinItemCfModel& config);

private:
    Image& _imgFrame = Bind<Image>("imgFrame");
    Image& _imgIcon = Bind<Image>("imgIcon");
    Text& _txtDes = Bind<Text>("txtDes");
};

}
