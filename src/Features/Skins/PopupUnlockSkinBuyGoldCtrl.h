#pragma once

#include "Features/Skins/SkinManager.h"
#include "Features/Skins/SkinPopup.h"

namespace YmoGames::Mivora::inline Skin {

// Sells a seat, floor or guest skin for tickets. Its look says whether the balance was enough when it opened.
class PopupUnlockSkinBuyGoldCtrl final : public SkinPopup {
public:
    using SkinPopup::SkinPopup;

    void Open(SkinKind kind, const SkinItemCfModel& config);
    void OpenSkinChair(const SkinItemCfModel& config) { Open(SkinKind::Chair, config); }
    void OpenSkinGround(const SkinItemCfModel& config) { Open(SkinKind::Ground, config); }
    void OpenSkinHuman(const SkinItemCfModel& config) { Open(SkinKind::Human, config); }

    void Unlock();

private:
    Text& _txtPrice = Bind<Text>("txtPrice");
    Object& _btnUnlockActive = Bind("btnUnlockActive");
    SkinKind _kind = SkinKind::Chair;
    SkinItemCfModel _config;
};

}
