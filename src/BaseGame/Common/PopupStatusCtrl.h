/*
 * Declares a component that looks up its icons and texts by name and redraws them through three
 * public update methods.
 */
#pragma once

#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::inline Common {

// The strip of gold, heart and ticket counters, on whichever screen includes it.
class PopupStatusCtrl final : public Component {
public:
    using Component::Component;

    Object& iconGoldPos = Bind("iconGoldPos");
    Object& iconHeartPos = Bind("iconHeartPos");
    Object& iconTicketPos = Bind("iconTicketPos");

    void UpdateGoldStatus();
    void UpdateHeartStatus();
    void UpdateTicketStatus();

private:
    void OnCreate() override;

    // These are bound during construction, so they are ready before OnCreate registers the
    // callbacks that write to them.
    Text& _txtCurGold = Bind<Text>("txtCurGold");
    Object& _iconHeartEndless = Bind("iconHeartEndless");
    Object& _btnAddHeartActive = Bind("btnAddHeartActive");
    Text& _txtCurHeart = Bind<Text>("txtCurHeart");
    Text& _txtHeartRecv = Bind<Text>("txtHeartRecv");
    Text& _txtCurTicket = Bind<Text>("txtCurTicket");
};

}
