/*
 * Declares a cell that keeps just its index and takes its selected mark from the shared profile.
 */
#pragma once

#include "Engine/UI/Image.h"

namespace YmoGames::Mivora::inline Profile {

// One avatar to choose from.
class AvatarItemUICtrl final : public Component {
public:
    using Component::Component;

    // The index must lie within listAvatar, as it is used directly for the lookup.
    void Init(int32_t index);
    void SelectAvatar() const;

private:
    void UpdateUIData();

    Image& _imgAvatar = Bind<Image>("imgAvatar");
    Object& _objSelected = Bind("objSelected");
    int32_t _index = 0;
};

}
