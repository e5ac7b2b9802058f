/*
 * Shows one cinema as owned, under construction or locked, and keeps that picture in step with
 * SkinManager. OnCreate collects the numbered parts, and Init stores the config and registers
 * UpdateState, which paints by state. While the cinema is the target, UpdateBuildProgress sets
 * _curBuildObj and _showsLabel, and OnUpdate places the map's label from those two each frame.
 * BuildComplete ends this cycle: it drops the callback, sets _isCompleting for good and plays the
 * finish.
 */
#include "Features/Skins/CinemaItemBuildCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Localization/LocalizationManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Skin {

namespace {

// Seconds for each of the two pauses in IEBuildComplete, so the effect of the whole cinema comes
// about 2 seconds after the model turns whole.
constexpr float CompleteStepTime = 1;

}

// The parts are found by their names, numbered from 0: objBuild, objMesh with the material, listAnim, ancPosTxt,
// dstPosTicket and vfxBuildComplete. A part rises to where its label stands.
void CinemaItemBuildCtrl::OnCreate()
{
    Object& view = GetObject();
    // Counting stops at the first number without a part, mesh or material. With parts 0, 1 and 3
    // present, only 0 and 1 are taken.
    for (size_t step = 0;; ++step) {
        Object* part = view.Find(fmt::format("objBuild{}", step));
        Object* mesh = view.Find(fmt::format("objMesh{}", step));
        if (!part || !mesh || !mesh->Get<Material>())
            break;
        CinemaListObjBuild build{.objBuild = part,
                                 .material = mesh->Get<Material>(),
                                 .vfxBuildComplete = view.Find(fmt::format("vfxBuildComplete{}", step)),
                                 .ancPosTxt = view.Find(fmt::format("ancPosTxt{}", step)),
                                 .dstPosTicket = view.Find(fmt::format("dstPosTicket{}", step))};
        if (Object* anim = view.Find(fmt::format("listAnim{}", step)))
            build.anim = anim->Get<Animator>();
        // The label's local height is the fill height of a finished part. With a label at 2.4 and
        // minFill at 0, a half-paid step is solid up to 1.2. Without a label maxFill keeps its
        // default of 1.
        if (build.ancPosTxt)
            build.maxFill = build.ancPosTxt->position.y;
        _listObjBuild.push_back(build);
    }
    _vfxBuildCompleteAll = view.Find("vfxBuildCompleteAll");
    _objConstructionSite = view.Find("objConstructionSite");
}

void CinemaItemBuildCtrl::OnDestroy()
{
    // The index is -1 once IEBuildComplete has removed the callback, so it is not removed twice.
    if (_callbackBuildIndex >= 0 && SkinManager::Instance())
        SkinManager::Instance()->RemoveCallbackSkinCinema(_callbackBuildIndex);
    // The label belongs to the map and can outlive this view; left on, it would stand still with
    // nothing here to move it.
    if (Object* label = _txtBuildProgressObj.Get())
        label->SetActive(false);
}

void CinemaItemBuildCtrl::Init(const SkinItemCfModel& skinConfig, Object* labelObj, Text* label)
{
    _skinConfig = skinConfig;
    skinIndex = skinConfig.index;
    _txtBuildProgressObj = labelObj;
    _txtBuildProgress = label;
    TurnOffVfx();
    _callbackBuildIndex = SkinManager::Instance()->AddCallbackSkinCinema(*this, [this] { UpdateState(); });
}

// A view changes its state whenever the stage does: a reward may make the cinema being built, or one waiting its
// turn, the player's at any moment.
void CinemaItemBuildCtrl::UpdateState()
{
    // Once the finish has begun, a change of the skins must not repaint the parts and cut its
    // effects short.
    if (_isCompleting)
        return;
    const SkinManager& skins = *SkinManager::Instance();
    // Ownership is tested first, so a cinema that is owned shows whole even while the build index
    // still points at it.
    const State state = skins.IsOwned(SkinKind::Stage, skinIndex)     ? State::Owned
                      : skins.dataModel.cinemaBuildIndex == skinIndex ? State::Target
                                                                      : State::Locked;
    const bool isNew = state != _state;
    _state = state;
    // Owned and locked views are painted only on entering the state. The target is repainted at
    // every call, since its paid amounts change while the state does not.
    if (state == State::Owned && isNew)
        return ShowWhole();
    if (state == State::Locked && isNew)
        return ShowLocked();
    if (state == State::Target) {
        // Taking the saved progress as the starting point keeps steps paid before this moment from
        // being celebrated now.
        if (isNew)
            _oldProgress = skins.dataModel.CopyCinemaBuildProgress();
        UpdateBuildProgress();
    }
}

// Cranes, cones and timber stand round a cinema for as long as it is not the player's.
void CinemaItemBuildCtrl::ShowConstructionSite(bool shown) const
{
    if (_objConstructionSite)
        _objConstructionSite->SetActive(shown);
}

void CinemaItemBuildCtrl::ShowWhole()
{
    ShowConstructionSite(false);
    for (const CinemaListObjBuild& part : _listObjBuild) {
        part.objBuild->SetActive(true);
        // SetFill writes the value straight to the material, past the part's own minFill and
        // maxFill.
        part.SetFill(Material::Filled);
        part.Unlock();
        if (part.vfxBuildComplete)
            part.vfxBuildComplete->SetActive(false);
    }
    _showsLabel = false;
}

// Only the outline of the first part, to say what is to come.
void CinemaItemBuildCtrl::ShowLocked()
{
    ShowConstructionSite(true);
    for (size_t step = 0; step < _listObjBuild.size(); ++step) {
        const CinemaListObjBuild& part = _listObjBuild[step];
        part.objBuild->SetActive(step == 0);
        part.SetFill(Material::Unfilled);
        if (part.vfxBuildComplete)
            part.vfxBuildComplete->SetActive(false);
    }
    _showsLabel = false;
}

// The paid parts and the one under construction show; the label stands at the latter with what its step still needs.
// Only a step finished while the view watches is celebrated.
void CinemaItemBuildCtrl::UpdateBuildProgress()
{
    const SkinDbModel& record = SkinManager::Instance()->dataModel;
    const std::vector<int32_t>& prices = _skinConfig.listBuildPrice;
    ShowConstructionSite(true);
    // The count starts again at 0 and moves on with each finished step. For prices 10, 20, 30 and
    // paid 10, 5, 0, part 0 is filled and the count becomes 1; part 1 shows a quarter filled with
    // 15 on the label; part 2 stays hidden.
    _curBuildObj = 0;
    for (size_t step = 0; step < _listObjBuild.size(); ++step) {
        const CinemaListObjBuild& part = _listObjBuild[step];
        const int32_t price = step < prices.size() ? prices[step] : 0;
        const int32_t paid = step < record.cinemaBuildProgress.size() ? record.cinemaBuildProgress[step] : 0;
        const bool isBegun = static_cast<int32_t>(step) <= _curBuildObj;
        part.objBuild->SetActive(isBegun);
        if (isBegun && static_cast<int32_t>(step) == _curBuildObj && _txtBuildProgress)
            _txtBuildProgress->SetText(fmt::format("{}", std::max(price - paid, 0)));
        // A step with no price, or a price of 0, counts as finished, which also avoids a division
        // by zero.
        const float ratio = price > 0 ? static_cast<float>(paid) / static_cast<float>(price) : 1.f;
        part.SetFillRatio(ratio);
        if (ratio >= 1) {
            ++_curBuildObj;
            part.SetFill(Material::Filled);
            // The step must have been short of its price at the last look. With a price of 10,
            // going from 8 to 10 plays the effects once; the stored value is then 10, so the next
            // call stays quiet.
            if (step < _oldProgress.size() && _oldProgress[step] < price) {
                DeviceManager::Instance()->PlaySound(AudioId::SoundFirework);
                DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
                if (part.vfxBuildComplete)
                    part.vfxBuildComplete->SetActive(true);
                part.Unlock();
            }
        }
        if (step < _oldProgress.size())
            _oldProgress[step] = paid;
        else
            _oldProgress.push_back(paid);
    }
    // When every part is finished the count equals the number of parts, and there is no place left
    // for the label.
    _showsLabel = _curBuildObj < std::ssize(_listObjBuild);
}

// The label is the map's, on the canvas; it follows the part under construction as the camera sees it.
void CinemaItemBuildCtrl::OnUpdate(float /*deltaTime*/)
{
    Object* label = _txtBuildProgressObj.Get();
    if (!label)
        return;
    const Camera* camera = Camera::Main(GetRuntime().scene);
    // The bounds test comes before the lookup, as _curBuildObj may be one past the last part. A
    // part without an anchor hides the label too.
    const bool isShown = _showsLabel && camera && _curBuildObj < std::ssize(_listObjBuild)
                      && _listObjBuild[static_cast<size_t>(_curBuildObj)].ancPosTxt;
    label->SetActive(isShown);
    if (!isShown)
        return;
    const Vec3 anchor = _listObjBuild[static_cast<size_t>(_curBuildObj)].ancPosTxt->WorldPosition();
    label->SetWorldPosition(Vec3(GetRuntime().canvas.ToCanvas(camera->WorldToScreenPoint(anchor)), 0));
}

std::string CinemaItemBuildCtrl::GetName() const
{
    LocalizationManager& texts = *LocalizationManager::Instance();
    // A negative index stands for a cinema yet to come and has no stage name to look up.
    if (skinIndex < 0)
        return texts.GetTextByLanguage(TextKey::HC_ToastComingSoon);
    return fmt::format("{}. {}", skinIndex + 1, texts.GetTextByLanguage(StageNameKey(skinIndex)));
}

TextKey CinemaItemBuildCtrl::StageNameKey(int32_t skinIndex)
{
    // The stage name keys must stay consecutive and in stage order: index 3 gives the third key
    // after HC_StageName0.
    return static_cast<TextKey>(static_cast<int32_t>(TextKey::HC_StageName0) + skinIndex);
}

void CinemaItemBuildCtrl::TurnOffVfx()
{
    for (const CinemaListObjBuild& part : _listObjBuild) {
        if (part.vfxBuildComplete)
            part.vfxBuildComplete->SetActive(false);
    }
    if (_vfxBuildCompleteAll)
        _vfxBuildCompleteAll->SetActive(false);
}

void CinemaItemBuildCtrl::BuildComplete()
{
    StartRoutine(IEBuildComplete());
}

Routine CinemaItemBuildCtrl::IEBuildComplete()
{
    // The flag goes up before the callback is removed and the parts are painted, so UpdateState
    // does nothing from here on.
    _isCompleting = true;
    if (_callbackBuildIndex >= 0 && SkinManager::Instance())
        SkinManager::Instance()->RemoveCallbackSkinCinema(_callbackBuildIndex);
    _callbackBuildIndex = -1;
    ShowWhole();
    co_await WaitSeconds(CompleteStepTime);
    for (const CinemaListObjBuild& part : _listObjBuild) {
        if (part.vfxBuildComplete)
            part.vfxBuildComplete->SetActive(false);
    }
    // The part effects stay off until the end of the frame, so that switching them on below is a
    // fresh start for all of them together.
    co_await WaitEndOfFrame();
    DeviceManager::Instance()->PlaySound(AudioId::SoundFirework);
    for (const CinemaListObjBuild& part : _listObjBuild) {
        if (part.vfxBuildComplete)
            part.vfxBuildComplete->SetActive(true);
    }
    co_await WaitSeconds(CompleteStepTime);
    DeviceManager::Instance()->PlaySound(AudioId::SoundFirework);
    if (_vfxBuildCompleteAll)
        _vfxBuildCompleteAll->SetActive(true);
}

Vec3 CinemaItemBuildCtrl::GetCurBuildPos() const
{
    // After the last step _curBuildObj is past the end, and GetBuildPos then answers with the
    // position of the view itself.
    return GetBuildPos(_curBuildObj);
}

Vec3 CinemaItemBuildCtrl::GetBuildPos(int32_t step) const
{
    // The range is checked before the index is cast to unsigned, so a step of -1 falls back to the
    // view's position instead of becoming a huge index.
    if (step < 0 || step >= std::ssize(_listObjBuild) || !_listObjBuild[static_cast<size_t>(step)].dstPosTicket)
        return GetObject().WorldPosition();
    return _listObjBuild[static_cast<size_t>(step)].dstPosTicket->WorldPosition();
}

}
