#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Device/DeviceSwitches.h"
#include "Features/LevelRace/PopupLevelRaceInGameCtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

// Stops a level: the sound settings, a cloud save, the language, and the ways back into the level or out of it.
class PopupPauseGameCtrl final : public Popup {
public:
    using Popup::Popup;

    Toggle& objMusicOn = Bind<Toggle>("btnMusic");
    Toggle& objSoundOn = Bind<Toggle>("btnSound");
    Toggle& objVibrationOn = Bind<Toggle>("btnVibration");
    // The intro levels cannot be left; the other levels can.
    Object& menuLevelTut = Bind("menuLevelTut");
    Object& menuLevelNormal = Bind("menuLevelNormal");
    // Where the content stands while the end-of-level banners show.
    Object& posWhenShowBanner = Bind("posWhenShowBanner");
    // The picture at the top, left out while the banners show.
    Object& objIntermission = Bind("objIntermission");
    PopupLevelRaceInGameCtrl& popupLevelRace = Bind<PopupLevelRaceInGameCtrl>("popupLevelRace");
    const Object& popupContentSize_LevelRace = Bind("popupContentSize_LevelRace");

    void Open();

    void SetMusic() { _switches.FlipMusic(); }
    void SetSound() { _switches.FlipSound(); }
    void SetVibration() { _switches.FlipVibration(); }
    static void SaveYourProgress();
    void OpenPopupLanguage();
    void ContinueGame();
    void QuitGame();

private:
    void OnCreate() override;

    const DeviceSwitches _switches{objMusicOn, objSoundOn, objVibrationOn};
};

}
