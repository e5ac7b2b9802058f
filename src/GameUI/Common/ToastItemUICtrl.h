/*
 * Gives access to a toast's widget and its message text.
 */
#pragma once

#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::inline GameUI {

// The parts of one toast.
class ToastItemUICtrl final : public Component {
public:
    using Component::Component;

    Widget& cvg = Sibling<Widget>();
    Text& txtMsg = Bind<Text>("txtMsg");
};

}
