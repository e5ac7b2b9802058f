#pragma once

#include "BaseGame/Common/Popup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::inline Ranking {

// The ladder of the six tiers, climbed into view one by one, with a marker at the player's. Closing it goes back to
// the league.
class PopupRankingInfoCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open(bool openFromStart);
    void Close();

private:
    Routine IEReveal();
    Routine IEPopIn(Object& object);

    std::vector<Object*> _listRank;
    std::vector<Image*> _listIconRank;
    std::vector<Text*> _listTxtRankName;
    Object& _userPos = Bind("userPos");
    Object& _objDes = Bind("objDes");
    Object& _btnClose = Bind("btnClose");
    bool _openFromStart = false;
};

}
