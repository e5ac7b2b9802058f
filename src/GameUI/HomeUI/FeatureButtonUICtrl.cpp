/*
 * Runs a button that opens a feature once its unlock level is reached. Init supplies the level and
 * the action, UpdateLock redraws the button, and Tap checks the lock again by itself, so it does
 * not depend on the last redraw.
 */
#include "GameUI/HomeUI/FeatureButtonUICtrl.h"

#include "BaseGame/Localization/LocalizationManager.h"
#include "GameUI/ToastController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline GameUI {

void FeatureButtonUICtrl::Init(int32_t TutorialCfModel::* unlockLevel, Action open)
{
    _unlockLevel = unlockLevel;
    _open = std::move(open);
}

void FeatureButtonUICtrl::OnCreate()
{
    _button.onClick.Add(*this, [this] { Tap(); });
    // A locked button's level text is not refreshed here, but by the next UpdateLock.
    LocalizationManager::Instance()->AddCallbackChangeLanguage(*this, [this] {
        if (_showsName)
            ShowName();
    });
}

void FeatureButtonUICtrl::Tap()
{
    if (!IsUnlocked())
        return ToastController::Instance()->Show(TextKey::UI_UnlockAtLevelXLabel, {std::to_string(UnlockLevel())});
    if (_open)
        _open();
}

int32_t FeatureButtonUICtrl::UnlockLevel() const
{
    // Held as a pointer to a config field, so the level is looked up at each call.
    return _unlockLevel ? TutorialManager::Instance()->configModel.*_unlockLevel : TutorialCfModel::FromTheStart;
}

bool FeatureButtonUICtrl::IsUnlocked() const
{
    return TutorialManager::IsUnlocked(UnlockLevel());
}

bool FeatureButtonUICtrl::UpdateLock()
{
    const bool unlocked = IsUnlocked();
    icon.SetActive(unlocked);
    lock.SetActive(!unlocked);
    if (!unlocked) {
        notify.SetActive(false);
        // Lets the next UpdateLock after unlocking put the name back.
        _showsName = false;
        txtLabel.SetText(LocalizationManager::Instance()->GetTextByLanguage(TextKey::UI_LevelXLabel,
                                                                            {std::to_string(UnlockLevel())}));
    } else if (!_showsName) {
        ShowName();
    }
    return unlocked;
}

void FeatureButtonUICtrl::ShowName()
{
    _showsName = true;
    txtLabel.SetText(LocalizationManager::Instance()->GetTextByLanguage(_name));
}

}
