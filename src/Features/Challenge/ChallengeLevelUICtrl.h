#pragma once

#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"

namespace YmoGames::Mivora::inline Challenge {

// One challenge in the popup's list: its number, a star for each sub-level of its best run, the lock with the level
// that opens it, the mark of the chosen one and the badge of one never tried. A tap chooses it.
class ChallengeLevelUICtrl final : public Component {
public:
    using Component::Component;

    void SetLevelCrazy(int32_t level);
    void UpdateLevelSelect();
    void SelectLevel();

    int32_t Level() const { return _level; }

    Object& frameCrazy = Bind("frameCrazy");
    Object& frameNightmare = Bind("frameNightmare");
    LocalizationTextItemUICtrl& txtLevel = Bind<LocalizationTextItemUICtrl>("txtLevel");
    Object& objLock = Bind("objLock");
    LocalizationTextItemUICtrl& txtLevelUnlock = Bind<LocalizationTextItemUICtrl>("txtLevelUnlock");
    Object& objSelected = Bind("objSelected");
    Object& iconNotify = Bind("iconNotify");
    // The template's stars, a slot for each sub-level with the star that a won sub-level lights.
    static constexpr int StarCount = 5;
    const std::vector<Object*> listStarSlot = BindStars("starSlot");
    const std::vector<Object*> listStar = BindStars("star");

private:
    void OnCreate() override;
    void OnDestroy() override;
    std::vector<Object*> BindStars(std::string_view prefix);

    int32_t _level = 0;
    int _callbackUpdateLevelSelect = -1;
};

}
