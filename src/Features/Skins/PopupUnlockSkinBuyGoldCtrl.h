#pragma once

#include "BaseGame/Common/Popup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Features/Skins/SkinManager.h"

namespace YmoGames::Mivora::inline Skin {

// Sells a seat, floor or guest skin for tickets. Its look says whether the balance was enough when it opened.
class PopupUnlockSkinBuyGoldCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open(SkinKind kind, const SkinItemCfModel& config);
    void OpenSkinChair(const SkinItemCfModel& config) { Open(SkinKind::Chair, config); }
    void OpenSkinGround(const SkinItemCfModel& config) { Open(SkinKind::Ground, config); }
    void OpenSkinHuman(const SkinItemCfModel& config) { Open(SkinKind::Human, config); }

    void Unlock();

private:
    Image& _imgFrame = Bind<Image>("imgFrame");
    Image& _imgIcon = Bind<Image>("imgIcon");
    Text& _txtPrice = Bind<Text>("txtPrice");
    Text& _txtDes = Bind<Text>("txtDes");
    Object& _btnUnlockActive = Bind("btnUnlockActive");
    SkinKind _kind = SkinKind::Chair;
    SkinItemCfModel _config;
};

}
