#pragma once

#include "BaseGame/Common/PopupBaseCtrl.h"

namespace YmoGames::Mivora::inline Common {

// The base of a popup's controller. The popup's template has the controller's class name.
class Popup : public Component {
public:
    using Component::Component;

    PopupBaseCtrl& popupCtrl = Sibling<PopupBaseCtrl>();

protected:
    // Binds a button whose taps are ignored while the popup animates. An action that closes the popup thereby acts
    // only once, however fast the player taps.
    void OnTap(std::string_view button, Action action);

    // Binds a button that opens a web page by the given action, or hides it when there is none to open.
    void OnTapOpenLink(std::string_view button, const std::string& link, Action open);
    static void OpenLink(const std::string& link);
};

}
