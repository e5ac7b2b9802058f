#pragma once

#include "BaseGame/Common/Singleton.h"
#include "Tutorial/TutorialPopup.h"

namespace YmoGames::Mivora::inline Tutorial {

// The first level's hand: it drags one seat from where it stands to where it belongs, over and over, and while it is
// shown that seat is the only one that moves. The level closes it at the player's first move.
class TutPlayLevel1Ctrl final : public Singleton<TutPlayLevel1Ctrl, TutorialPopup> {
public:
    using Singleton::Singleton;

    void Open() override;
    void Close() override;

    // The block that may be picked up, and the cells where the hand starts and ends, by the level's indexes.
    int32_t seatMoveIndex = Read("seatMoveIndex", 0);
    int32_t srcPosMoveIndex = Read("srcPosMoveIndex", 2);
    int32_t dstPosMoveIndex = Read("dstPosMoveIndex", 0);

private:
    Routine IEHand();

    Widget& _iconHand = Bind<Widget>("iconHand");
};

}
