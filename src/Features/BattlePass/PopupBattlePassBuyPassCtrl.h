#pragma once

#include "BaseGame/Common/Popup.h"

namespace YmoGames::Mivora::inline BattlePass {

// Presents the pass: its rewards at every step, more hearts and the gold bank. Its button grants the pass for the
// season held; once it is owned, a marker stands in the button's place.
class PopupBattlePassBuyPassCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open();
    void ActivePass();

private:
    Object& _btnActivePass = Bind("btnActivePass");
    Object& _btnPassActive = Bind("btnPassActive");
};

}
