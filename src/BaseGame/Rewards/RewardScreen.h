#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace YmoGames::Mivora::inline BaseGame {

NAMED_ENUM(ScreenKind, ShopGoldPopup, EventSpinPopup, BattlePassPopup, ShopTab, MapTab, Home, Level);

// Marks the root of a screen that decides where reward icons fly, as rewardScreen="MapTab". Granting finds screens by
// this mark and their counters by name, so it knows no screen's class.
class RewardScreen final : public Component {
public:
    using Component::Component;

    // Shown or not.
    static const RewardScreen* Find(const Object& root, ScreenKind kind);

    const ScreenKind kind = Source().Require<ScreenKind>("rewardScreen");

    // A level that is being built, or is over, has no use for its booster buttons.
    bool isLevelRunning = false;

    bool IsShown() const { return GetObject().IsActive(); }

    // Nothing when the screen has no such part.
    std::optional<Vec3> PositionOf(std::string_view part) const;
    bool IsPartShown(std::string_view part) const;
};

}
