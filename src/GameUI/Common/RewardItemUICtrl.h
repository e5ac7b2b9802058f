#pragma once

#include "BaseGame/Models/RewardItem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::inline GameUI {

// The cell that shows one reward item.
class RewardItemUICtrl final : public Component {
public:
    using Component::Component;

    void SetData(const RewardItemDbModel& rwItem);
    // Leaves the icon alone.
    void SetTextValue(const RewardItemDbModel& rwItem);

    const RewardItemDbModel& Item() const { return _rwItem; }

private:
    // The cell itself, in the shared template.
    Image* _imgFrame = GetObject().Get<Image>();
    Image* _imgIcon = BindOptional<Image>("imgIcon");
    Text& _txtValue = Bind<Text>("txtValue");
    RewardItemDbModel _rwItem;
};

}
