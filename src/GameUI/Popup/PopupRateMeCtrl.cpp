/*
 * Lights a row of stars at each tap and turns the row into one of two verdict icons. The rating is
 * kept only in which objects are active: SetStar writes it there, and RateNow reads icon5Star back
 * to decide whether QuestManager is asked for the review.
 */
#include "GameUI/Popup/PopupRateMeCtrl.h"

#include "Engine/UI/Button.h"
#include "Features/Quest/QuestManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline GameUI {

std::array<Object*, PopupRateMeCtrl::StarCount> PopupRateMeCtrl::BindStars() const
{
    std::array<Object*, StarCount> marks{};
    for (int index = 0; index < StarCount; ++index)
        marks[index] = &Bind(fmt::format("objStar{}", index + 1));
    return marks;
}

void PopupRateMeCtrl::OnCreate()
{
    for (int stars = 1; stars <= StarCount; ++stars)
        OnTap(fmt::format("btnStar{}", stars), [this, stars] { SetStar(stars); });
    OnTap("btnRateNow", [this] { RateNow(); });
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
}

void PopupRateMeCtrl::Open()
{
    popupCtrl.OpenScale();
}

void PopupRateMeCtrl::SetStar(int stars)
{
    // With stars = 3, indices 0 to 2 light up and 3 and 4 go dark, so a lower second tap also
    // clears stars.
    for (int index = 0; index < StarCount; ++index)
        objStar[index]->SetActive(index < stars);
    // Index 3 is lit for 4 or 5 stars only.
    icon5Star.SetActive(objStar[GoodRating - 1]->IsActiveSelf());
    icon1Star.SetActive(!icon5Star.IsActiveSelf());
}

// Only a good rating goes on to the store; whatever the rating, the player is not asked again.
void PopupRateMeCtrl::RateNow()
{
    if (icon5Star.IsActiveSelf())
        QuestManager::Instance()->OpenReviewGame();
    TutorialManager::Instance()->SaveTutReviewGame();
    popupCtrl.CloseScale();
}

}
