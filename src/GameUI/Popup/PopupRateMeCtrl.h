#pragma once

#include "BaseGame/Common/Popup.h"

#include <array>

namespace YmoGames::Mivora::inline GameUI {

// Asks the player for a rating of one to five stars. A good rating goes on to the store's review.
class PopupRateMeCtrl final : public Popup {
public:
    static constexpr int StarCount = 5;
    // From this many stars on, the rating counts as good.
    static constexpr int GoodRating = 4;

    using Popup::Popup;

    std::array<Object*, StarCount> objStar = BindStars();
    Object& icon5Star = Bind("icon5Star");
    Object& icon1Star = Bind("icon1Star");

    void Open();

    void SetStar(int stars);
    void RateNow();

private:
    void OnCreate() override;
    std::array<Object*, StarCount> BindStars() const;
};

}
