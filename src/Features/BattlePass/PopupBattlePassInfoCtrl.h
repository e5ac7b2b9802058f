#pragma once

#include "BaseGame/Common/Popup.h"

namespace YmoGames::Mivora::inline BattlePass {

// How the pass works, in a few blocks that pop in one after another.
class PopupBattlePassInfoCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open();

private:
    std::vector<Object*> _listObjInfo;
};

}
