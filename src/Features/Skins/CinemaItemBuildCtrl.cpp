#include "Features/Skins/CinemaItemBuildCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Localization/LocalizationManager.h"

namespace YmoGames::Mivora::inline Skin {

namespace {

constexpr float CompleteStepTime = 1;

}

void CinemaItemBuildCtrl::OnCreate()
{
    for (size_t step = 0;; ++step) {
        Object* part = GetObject().Find(fmt::format("listObjBuild{}", step));
        if (!part)
            break;
        _listObjBuild.push_back(part->Get<CinemaListObjBuild>());
    }
}

void CinemaItemBuildCtrl::OnDestroy()
{
    if (_callbackBuildIndex >= 0 && SkinManager::Instance())
        SkinManager::Instance()->RemoveCallbackSkinCinema(_callbackBuildIndex);
}

void CinemaItemBuildCtrl::Init(const SkinItemCfModel& skinConfig)
{
    _skinConfig = skinConfig;
    skinIndex = skinConfig.index;
    _vfxBuildCompleteAll.SetActive(false);
    TurnOffVfx();
    _callbackBuildIndex = SkinManager::Instance()->AddCallbackSkinCinema(*this, [this] { UpdateState(); });
}

// A view changes its state whenever the stage does: a reward may make the cinema being built, or one waiting its
// turn, the player's at any moment.
void CinemaItemBuildCtrl::UpdateState()
{
    if (_isCompleting)
        return;
    const SkinManager& skins = *SkinManager::Instance();
    const State state = skins.IsOwned(SkinKind::Stage, skinIndex)     ? State::Owned
                      : skins.dataModel.cinemaBuildIndex == skinIndex ? State::Target
                                                                      : State::Locked;
    const bool isNew = state != _state;
    _state = state;
    if (state == State::Owned && isNew)
        return ShowWhole();
    if (state == State::Locked && isNew)
        return ShowLocked();
    if (state == State::Target) {
        if (isNew)
            _oldProgress = skins.dataModel.CopyCinemaBuildProgress();
        UpdateBuildProgress();
    }
}

void CinemaItemBuildCtrl::ShowWhole()
{
    for (CinemaListObjBuild* part : _listObjBuild) {
        part->GetObject().SetActive(true);
        part->objGhost.SetActive(false);
        part->ShowWhole();
        part->vfxBuildComplete.SetActive(false);
    }
    _txtBuildProgressObj.SetActive(false);
}

// Only the outline of the first part, to say what is to come.
void CinemaItemBuildCtrl::ShowLocked()
{
    for (size_t step = 0; step < _listObjBuild.size(); ++step) {
        CinemaListObjBuild& part = *_listObjBuild[step];
        part.GetObject().SetActive(step == 0);
        part.objGhost.SetActive(true);
        part.SetFillRatio(0);
        part.objBuild.fillAmount = 0;
        part.vfxBuildComplete.SetActive(false);
    }
    _txtBuildProgressObj.SetActive(false);
}

// The paid parts and the one under construction show; the label stands at the latter with what its step still needs.
// Only a step finished while the view watches is celebrated.
void CinemaItemBuildCtrl::UpdateBuildProgress()
{
    const SkinDbModel& record = SkinManager::Instance()->dataModel;
    const std::vector<int32_t>& prices = _skinConfig.listBuildPrice;
    _curBuildObj = 0;
    for (size_t step = 0; step < _listObjBuild.size(); ++step) {
        CinemaListObjBuild& part = *_listObjBuild[step];
        const int32_t price = step < prices.size() ? prices[step] : 0;
        const int32_t paid = step < record.cinemaBuildProgress.size() ? record.cinemaBuildProgress[step] : 0;
        const bool isBegun = static_cast<int32_t>(step) <= _curBuildObj;
        part.GetObject().SetActive(isBegun);
        part.objGhost.SetActive(isBegun);
        if (isBegun && static_cast<int32_t>(step) == _curBuildObj) {
            _txtBuildProgressObj.SetWorldPosition(part.ancPosTxt.WorldPosition());
            _txtBuildProgress.SetText(fmt::format("{}", std::max(price - paid, 0)));
        }
        const float ratio = price > 0 ? static_cast<float>(paid) / static_cast<float>(price) : 1.f;
        part.SetFillRatio(ratio);
        if (ratio >= 1) {
            ++_curBuildObj;
            part.objGhost.SetActive(false);
            if (step < _oldProgress.size() && _oldProgress[step] < price) {
                DeviceManager::Instance()->PlaySound(AudioId::SoundFirework);
                DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
                part.vfxBuildComplete.SetActive(true);
            }
        }
        if (step < _oldProgress.size())
            _oldProgress[step] = paid;
        else
            _oldProgress.push_back(paid);
    }
    _txtBuildProgressObj.SetActive(_curBuildObj < std::ssize(_listObjBuild));
}

std::string CinemaItemBuildCtrl::GetName() const
{
    LocalizationManager& texts = *LocalizationManager::Instance();
    if (skinIndex < 0)
        return texts.GetTextByLanguage(TextKey::HC_ToastComingSoon);
    const auto key = static_cast<TextKey>(static_cast<int32_t>(TextKey::HC_StageName0) + skinIndex);
    return fmt::format("{}. {}", skinIndex + 1, texts.GetTextByLanguage(key));
}

void CinemaItemBuildCtrl::TurnOffVfx()
{
    for (CinemaListObjBuild* part : _listObjBuild)
        part->vfxBuildComplete.SetActive(false);
    _vfxBuildCompleteAll.SetActive(false);
}

void CinemaItemBuildCtrl::BuildComplete()
{
    StartRoutine(IEBuildComplete());
}

Routine CinemaItemBuildCtrl::IEBuildComplete()
{
    _isCompleting = true;
    if (_callbackBuildIndex >= 0 && SkinManager::Instance())
        SkinManager::Instance()->RemoveCallbackSkinCinema(_callbackBuildIndex);
    _callbackBuildIndex = -1;
    ShowWhole();
    co_await WaitSeconds(CompleteStepTime);
    for (CinemaListObjBuild* part : _listObjBuild)
        part->vfxBuildComplete.SetActive(false);
    co_await WaitEndOfFrame();
    DeviceManager::Instance()->PlaySound(AudioId::SoundFirework);
    for (CinemaListObjBuild* part : _listObjBuild)
        part->vfxBuildComplete.SetActive(true);
    co_await WaitSeconds(CompleteStepTime);
    DeviceManager::Instance()->PlaySound(AudioId::SoundFirework);
    _vfxBuildCompleteAll.SetActive(true);
}

Vec3 CinemaItemBuildCtrl::GetCurBuildPos() const
{
    return GetBuildPos(_curBuildObj);
}

Vec3 CinemaItemBuildCtrl::GetBuildPos(int32_t step) const
{
    if (step < 0 || step >= std::ssize(_listObjBuild))
        return GetObject().WorldPosition();
    return _listObjBuild[static_cast<size_t>(step)]->dstPosTicket.WorldPosition();
}

}
