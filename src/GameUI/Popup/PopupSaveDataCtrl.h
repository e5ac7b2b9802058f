#pragma once

#include "BaseGame/Common/Popup.h"

namespace YmoGames::Mivora::inline GameUI {

// Covers the screen while the records are uploaded.
class PopupSaveDataCtrl final : public Popup {
public:
    using Popup::Popup;

    void Open() { popupCtrl.OpenAlpha(); }
    void Close() { popupCtrl.CloseAlpha(); }
};

}
