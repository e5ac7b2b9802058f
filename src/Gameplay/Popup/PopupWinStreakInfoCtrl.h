#pragma once

#include "BaseGame/Common/Popup.h"
#include "Gameplay/Popup/WinStreakPanels.h"

namespace YmoGames::Mivora::inline Gameplay {

// Explains the time mode's win streak: how many wins in a row reach each tier, and the seconds that it adds.
class PopupWinStreakInfoCtrl final : public Popup {
public:
    using Popup::Popup;

    WinStreakTimeUICtrl& objWinStreakTime = Bind<WinStreakTimeUICtrl>("objWinStreakTime");

    void Open(Action closeCallback = {});
    void Close();

private:
    Action _closeCallback;
};

}
