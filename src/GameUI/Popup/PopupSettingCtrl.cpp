/*
 * Connects the buttons of the settings popup to the device switches, the links, the cloud upload,
 * the language picker and the cheat panel. OnCreate binds the handlers, and Open fills in the
 * switches, the user identifier and the version before the popup appears. The hold on the cheat
 * button is shared between HoldOpenCheat, which starts and stops it, and a routine that counts the
 * time frame by frame.
 */
#include "GameUI/Popup/PopupSettingCtrl.h"

#include "BaseGame/Common/GameServices.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/Localization/PopupLanguageCtrl.h"
#include "Cheat/CheatManager.h"
#include "Cheat/CheatUIController.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Button.h"
#include "Features/Profile/ProfileManager.h"
#include "GameUI/PopupController.h"
#include "GameUI/ToastController.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

// In seconds, as the frame times that are added up against it.
constexpr float HoldToOpenCheat = 5;

}

void PopupSettingCtrl::OnCreate()
{
    OnTap("btnMusic", [this] { SetMusic(); });
    OnTap("btnSound", [this] { SetSound(); });
    OnTap("btnVibration", [this] { SetVibration(); });
    OnTap("btnSaveProgress", SaveYourProgress);
    OnTap("btnLanguage", [this] { OpenPopupLanguage(); });
    OnTap("btnCopyUserId", CopyUserId);
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });

    // The addresses are handed over here as the buttons are bound, while each handler reads its
    // own from the configuration again when it runs.
    const GameCfModel& links = GameManager::Instance()->configModel;
    OnTapOpenLink("btnPrivacyPolicy", links.linkUrlPrivacyPolicy, OpenPrivacyPolicy);
    OnTapOpenLink("btnContactUs", links.linkUrlContactUs, OpenContactUs);
    OnTapOpenLink("btnMoreGame", links.linkUrlMoreGame, OpenMoreGame);

    auto& holdArea = Bind<Button>("btnHoldCheat");
    holdArea.onPress.Add(*this, [this] { HoldOpenCheat(true); });
    holdArea.onRelease.Add(*this, [this] { HoldOpenCheat(false); });
}

void PopupSettingCtrl::Open()
{
    _switches.Show();
    txtUserId.UpdateTextLanguage({ProfileManager::Instance()->dataModel.deviceId});
    txtVersion.UpdateTextLanguage({Services().device.AppVersion()});
    popupCtrl.OpenScale();
}

// The upload runs behind its own overlay, and the settings stay open beneath it.
void PopupSettingCtrl::SaveYourProgress()
{
    GameManager::Instance()->SaveDataToCloud();
}

void PopupSettingCtrl::OpenPrivacyPolicy()
{
    OpenLink(GameManager::Instance()->configModel.linkUrlPrivacyPolicy);
}

void PopupSettingCtrl::OpenContactUs()
{
    OpenLink(GameManager::Instance()->configModel.linkUrlContactUs);
}

void PopupSettingCtrl::OpenMoreGame()
{
    OpenLink(GameManager::Instance()->configModel.linkUrlMoreGame);
}

// A new settings popup follows the picker, so that every line shows in the language just chosen.
void PopupSettingCtrl::OpenPopupLanguage()
{
    // The callback captures nothing, because this popup starts to close right away and may be gone
    // when the picker calls back.
    OpenPopup<PopupLanguageCtrl>([] { OpenPopup<PopupSettingCtrl>(); });
    popupCtrl.CloseScale();
}

void PopupSettingCtrl::CopyUserId()
{
    Services().device.CopyToClipboard(ProfileManager::Instance()->dataModel.deviceId);
    ToastController::Instance()->Show("Copied!");
}

void PopupSettingCtrl::HoldOpenCheat(bool pressed)
{
    if (!CheatManager::Instance())
        return;
    // A release only clears the flag; the routine notices it when it next wakes and then ends by
    // itself.
    if (pressed)
        StartRoutine(IEHoldOpenCheat());
    else
        _holdOpenCheat = false;
}

// A release ends the count; the next press starts it from nothing.
Routine PopupSettingCtrl::IEHoldOpenCheat()
{
    _holdOpenCheat = true;
    _holdOpenCheatCounter = 0;
    while (_holdOpenCheat) {
        _holdOpenCheatCounter += GetRuntime().clock.deltaTime;
        // Summed float frame times can end a hair below 5, and the tolerance lets that frame
        // count. At 0.25 seconds a frame the twentieth pass reaches the limit.
        if (_holdOpenCheatCounter >= HoldToOpenCheat - FrameClock::Tolerance) {
            if (CheatUIController* panel = CheatUIController::Instance())
                panel->ShowCheat(true);
            // Ending the routine here shows the panel once per press, however long the button
            // stays down.
            co_return;
        }
        co_await WaitEndOfFrame();
    }
}

}
