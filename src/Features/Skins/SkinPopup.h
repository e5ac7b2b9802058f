#pragma once

#include "BaseGame/Common/Popup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Features/Skins/SkinCfModel.h"

namespace YmoGames::Mivora::inline Skin {

// A popup about one skin: its card, its portrait and what it is.
class SkinPopup : public Popup {
public:
    using Popup::Popup;

    // Shows the skin and opens; OK and the close button close it.
    void Open(const SkinItemCfModel& config);

protected:
    void ShowSkin(const SkinItemCfModel& config);

private:
    Image& _imgFrame = Bind<Image>("imgFrame");
    Image& _imgIcon = Bind<Image>("imgIcon");
    Text& _txtDes = Bind<Text>("txtDes");
};

}
