#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Device/DeviceSwitches.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"

namespace YmoGames::Mivora::inline GameUI {

// The player's settings: music, sounds and haptics, the language, the cloud save, the links and the user identifier.
// Holding the version line for five seconds opens the developer panel.
class PopupSettingCtrl final : public Popup {
public:
    using Popup::Popup;

    Toggle& objMusicOn = Bind<Toggle>("btnMusic");
    Toggle& objSoundOn = Bind<Toggle>("btnSound");
    Toggle& objVibrationOn = Bind<Toggle>("btnVibration");
    LocalizationTextItemUICtrl& txtUserId = Bind<LocalizationTextItemUICtrl>("txtUserId");
    LocalizationTextItemUICtrl& txtVersion = Bind<LocalizationTextItemUICtrl>("txtVersion");

    void Open();

    void SetMusic() { _switches.FlipMusic(); }
    void SetSound() { _switches.FlipSound(); }
    void SetVibration() { _switches.FlipVibration(); }
    static void SaveYourProgress();
    static void OpenPrivacyPolicy();
    static void OpenContactUs();
    static void OpenMoreGame();
    void OpenPopupLanguage();
    static void CopyUserId();
    void HoldOpenCheat(bool pressed);

private:
    void OnCreate() override;

    const DeviceSwitches _switches{objMusicOn, objSoundOn, objVibrationOn};
    Routine IEHoldOpenCheat();

    bool _holdOpenCheat = false;
    float _holdOpenCheatCounter = 0;
};

}
