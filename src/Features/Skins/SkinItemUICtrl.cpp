/*
 * Runs one skin's cell in the shop. InitUIData stores the skin and sets its pictures and price,
 * then UpdateUIData brings the lock, equip button and new tag in line with SkinManager. A click
 * acts on what the last update left showing, so UpdateUIData has to run again after ownership or
 * selection changes.
 */
#include "Features/Skins/SkinItemUICtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "Engine/Templates/Element.h"
#include "Engine/UI/Button.h"
#include "Features/Skins/PopupUnlockSkinBuyGoldCtrl.h"
#include "GameUI/PopupController.h"
#include "GameUI/ToastController.h"

namespace YmoGames::Mivora::inline Skin {

namespace {

// InitUIData indexes this table by the numeric value of the kind, so its entries must keep the
// order of the enum.
constexpr Named<SkinKind> KindNames[] = {
    {"stage", SkinKind::Stage}, {"chair", SkinKind::Chair}, {"ground", SkinKind::Ground}, {"human", SkinKind::Human}};

// Each of the four build steps is a quarter of the whole.
double BuildPercentage(const SkinItemCfModel& config, const std::vector<int32_t>& progress)
{
    double percent = 0;
    for (size_t step = 0; step < std::min<size_t>(BuildSteps, config.listBuildPrice.size()); ++step) {
        const int32_t price = config.listBuildPrice[step];
        // Prices 10, 20, 30, 40 with 10 and 5 paid give 25 + 6.25 = 31.25. The cap stops an
        // overpaid step from counting for more than its quarter, and a step with no price or no
        // saved progress adds nothing.
        if (price > 0 && step < progress.size())
            percent += std::min(progress[step], price) * (100.0 / BuildSteps) / price;
    }
    return percent;
}

}

SkinKind SkinItemUICtrl::ReadKind() const
{
    return Source().Choose("kind", KindNames);
}

void SkinItemUICtrl::OnCreate()
{
    Sibling<Button>().onClick.Add(*this, [this] { SkinClicked(); });
}

void SkinItemUICtrl::InitUIData(const SkinItemCfModel& config)
{
    _config = config;
    GetObject().name = fmt::format("skin{}{}", KindNames[static_cast<size_t>(_kind)].name, config.index);
    if (!config.frame.empty())
        _imgFrame.SetPicture(config.frame);
    if (!config.icon.empty())
        _imgIcon.SetPicture(config.icon);
    const bool isStage = _kind == SkinKind::Stage;
    // A stage shows the locked text even if its type is Gold.
    const bool isSold = !isStage && config.unlockType == SkinUnlockType::Gold;
    _iconUnlockGold.SetActive(isSold);
    _txtUnlockGold.GetObject().SetActive(isSold);
    _txtUnlockGold.SetText(YmoUtils::FormatGoldStatus(config.unlockValue));
    _txtUnlockValue.GetObject().SetActive(!isSold);
    _txtUnlockValue.SetText(LocalizationManager::Instance()->GetTextByLanguage(TextKey::HC_LockedButton));
    // Comes last because it reads _config and may replace the locked text set just above.
    UpdateUIData();
}

void SkinItemUICtrl::UpdateUIData()
{
    const SkinManager& skins = *SkinManager::Instance();
    const int32_t index = _config.index;
    const bool isOwned = skins.IsOwned(_kind, index);
    // Stages show their lock through _objLock and the other kinds through _btnUnlock; each branch
    // hides the other's, and SkinClicked picks the matching one.
    if (_kind == SkinKind::Stage) {
        _btnUnlock.SetActive(false);
        UpdateStageLock(skins);
    } else {
        _objLock.SetActive(false);
        _stageStatus.GetObject().SetActive(false);
        _btnUnlock.SetActive(!isOwned);
        // Only a chair unlocked by ads gets the unlock text. Other kinds with that type match
        // neither branch and keep the locked text.
        if (!isOwned && _config.unlockType == SkinUnlockType::WatchADs && _kind == SkinKind::Chair)
            _txtUnlockValue.SetText(LocalizationManager::Instance()->GetTextByLanguage(TextKey::HC_UnlockButton));
        else if (!isOwned && _config.unlockType != SkinUnlockType::WatchADs)
            _btnUnlockActive.SetActive(_config.unlockType == SkinUnlockType::Gold);
    }
    const bool isEquipped = skins.Selected(_kind) == index;
    _objEquipped.SetActive(isEquipped);
    _btnEquip.SetActive(isOwned && !isEquipped);
    _tagNew.SetActive(_config.isNewSkin && skins.IsTaggedNew(_kind, index));
}

// A stage is never sold: it is built, or won.
void SkinItemUICtrl::UpdateStageLock(const SkinManager& skins)
{
    const bool isOwned = skins.IsOwned(SkinKind::Stage, _config.index);
    _objLock.SetActive(!isOwned);
    _stageStatus.GetObject().SetActive(!isOwned);
    if (isOwned)
        return;
    // At most one stage is under construction, and an index of -1 matches none. Every other
    // unowned stage shows an empty bar and the locked text.
    const bool isBuilding = skins.dataModel.cinemaBuildIndex == _config.index;
    const double percent = isBuilding ? BuildPercentage(_config, skins.dataModel.cinemaBuildProgress) : 0;
    _stageStatus.SetValue(static_cast<float>(percent));
    _txtBuildProgress.SetText(isBuilding
                                  ? fmt::format("{:.1f}%", percent)
                                  : LocalizationManager::Instance()->GetTextByLanguage(TextKey::HC_LockedButton));
}

void SkinItemUICtrl::SkinClicked()
{
    const bool isLocked = _kind == SkinKind::Stage ? _objLock.IsActiveSelf() : _btnUnlock.IsActiveSelf();
    if (isLocked) {
        // A Gold stage gets a toast too, as the popup sells only the other kinds.
        if (_kind != SkinKind::Stage && _config.unlockType == SkinUnlockType::Gold)
            OpenPopup<PopupUnlockSkinBuyGoldCtrl>(_kind, _config);
        else
            ShowLockedToast();
        return;
    }
    // The button is hidden on the equipped skin, so clicking that cell does nothing.
    if (_btnEquip.IsActiveSelf())
        SkinManager::Instance()->EquipSkin(_kind, _config.index);
}

void SkinItemUICtrl::ShowLockedToast() const
{
    switch (_config.unlockType) {
    case SkinUnlockType::Build: return ToastController::Instance()->Show(TextKey::HC_ToastBuildToUnlock);
    case SkinUnlockType::WatchADs: return ToastController::Instance()->Show(TextKey::HC_ToastWatchADsToUnlock);
    case SkinUnlockType::Event: return ToastController::Instance()->Show(TextKey::HC_ToastUnlockAtEvent);
    // Reached by Free skins that are not owned and by Gold stages.
    default: return ToastController::Instance()->Show(TextKey::HC_ToastComingSoon);
    }
}

}
