#include "Tutorial/TutGraySeatCtrl.h"

namespace YmoGames::Mivora::inline Tutorial {

void TutGraySeatCtrl::Open()
{
    ShowRemoveAds(false);
    OnTap("btnClose", [this] { Close(); });
    EndWithLevel();
    popupCtrl.OpenScale();
}

void TutGraySeatCtrl::Close()
{
    ShowRemoveAds(true);
    popupCtrl.CloseScale();
}

}
