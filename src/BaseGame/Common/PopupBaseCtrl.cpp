/*
 * Runs a popup's opening and closing as a state machine with one phase. Open and Close note the
 * resting position, refuse to start during an animation, set the shown pose and start tweens on
 * backdrop and content. The end of the content's tween leads to OpenOnComplete or CloseOnComplete,
 * which set the phase back to Still, fix the final pose and run the caller's callback. A close
 * asked for during the opening waits in a member until then.
 */
#include "BaseGame/Common/PopupBaseCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Tween/Tweens.h"

namespace YmoGames::Mivora::inline Common {

namespace {

constexpr float AnimationTime = 0.25f;
// The two steps add up to AnimationTime (0.15 + 0.1 = 0.25), so scaling in two steps lasts as long
// as a slide.
constexpr float LongStep = 0.15f;
constexpr float ShortStep = 0.1f;
constexpr float Overshoot = 1.1f;
constexpr float Vanished = 0.01f;

}

void PopupBaseCtrl::Open(PopupAction action, Action callback)
{
    Init();
    if (OnAction())
        return;
    // Without an animation the phase stays Still, no sound plays, and the callback runs before
    // Open returns.
    if (action == PopupAction::None)
        return OpenOnComplete(callback);

    if (playSound)
        DeviceManager::Instance()->PlaySound(AudioId::PopupOpen);
    _phase = Phase::Opening;
    SetPose(true);
    if (bgAlpha) {
        bgAlpha->alpha = Vanished;
        FadeTo(*bgAlpha, 1, LongStep);
    }
    AnimateIn(action, [this, callback = std::move(callback)] { OpenOnComplete(callback); });
}

void PopupBaseCtrl::Close(PopupAction action, Action callback)
{
    Init();
    // Only the first close asked for during an opening is kept, with its action and callback. The
    // call itself then ends at the OnAction check.
    if (_phase == Phase::Opening && !_closeAfterOpening)
        _closeAfterOpening = [this, action, callback] { Close(action, callback); };
    if (OnAction() || !IsAlive())
        return;
    if (action == PopupAction::None)
        return CloseOnComplete(callback);

    if (playSound)
        DeviceManager::Instance()->PlaySound(AudioId::PopupClose);
    _phase = Phase::Closing;
    SetPose(true);
    if (bgAlpha)
        FadeTo(*bgAlpha, Vanished, LongStep).SetDelay(ShortStep);
    AnimateOut(action, [this, callback = std::move(callback)] { CloseOnComplete(callback); });
}

bool PopupBaseCtrl::IsActive() const
{
    return (bgAlpha ? bgAlpha->GetObject() : content ? *content : GetObject()).IsActiveSelf();
}

void PopupBaseCtrl::SetMarginPos(Object* mt, Object* mb, Object* ml, Object* mr)
{
    marginTop = mt;
    marginBottom = mb;
    marginLeft = ml;
    marginRight = mr;
}

void PopupBaseCtrl::Init()
{
    // Taken once, before the first tween moves the content; later poses and slides return to it.
    if (!_initPOs)
        _initPOs = (content ? *content : GetObject()).position;
}

void PopupBaseCtrl::AnimateIn(PopupAction action, const Action& whenDone)
{
    if (!content)
        return whenDone();

    if (action == PopupAction::OpenScale) {
        content->scale = Vec3(Vanished);
        ScaleTo(*content, Overshoot, LongStep).OnComplete([this, whenDone] {
            ScaleTo(*content, 1, ShortStep).OnComplete(whenDone);
        });
        return;
    }

    // Without a margin to come from, the move only holds the content still for as long.
    if (const Object* margin = action <= PopupAction::OpenMoveRight ? MarginOf(action) : nullptr)
        content->SetWorldPosition(margin->WorldPosition());
    MoveLocalTo(*content, *_initPOs, AnimationTime).OnComplete(whenDone);
}

void PopupBaseCtrl::AnimateOut(PopupAction action, const Action& whenDone)
{
    if (!content)
        return whenDone();

    // Relies on the closing slides standing last in the enum. An opening slide passed to Close
    // gets no margin here and ends in the scaling branch.
    if (const Object* margin = action >= PopupAction::CloseMoveUp ? MarginOf(action) : nullptr)
        MoveTo(*content, margin->WorldPosition(), AnimationTime).OnComplete(whenDone);
    else if (action == PopupAction::CloseAlpha)
        ScaleTo(*content, 1, AnimationTime).OnComplete(whenDone);
    else
        ScaleTo(*content, Overshoot, ShortStep).OnComplete([this, whenDone] {
            ScaleTo(*content, Vanished, LongStep).OnComplete(whenDone);
        });
}

void PopupBaseCtrl::OpenOnComplete(const Action& callback)
{
    _phase = Phase::Still;
    SetPose(true);
    if (callback)
        callback();
    // The phase is already Still, so the stored close passes the OnAction check. The member is
    // emptied first, ready for the next opening.
    if (const Action close = std::exchange(_closeAfterOpening, {}))
        close();
}

void PopupBaseCtrl::CloseOnComplete(const Action& callback)
{
    _phase = Phase::Still;
    SetPose(false);
    if (callback)
        callback();
    if (closeDestroy)
        GetObject().Destroy();
}

void PopupBaseCtrl::SetPose(bool isShown)
{
    if (bgAlpha) {
        bgAlpha->alpha = isShown ? 1 : Vanished;
        bgAlpha->SetVisible(isShown);
    }
    if (content) {
        content->SetActive(isShown);
        content->scale = Vec3(isShown ? 1 : Vanished);
        content->position = *_initPOs;
    }
}

// The margin is where an opening slide starts and a closing one ends: OpenMoveDown comes from the
// top, and CloseMoveUp leaves through it.
Object* PopupBaseCtrl::MarginOf(PopupAction action) const
{
    switch (action) {
    case PopupAction::OpenMoveDown:
    case PopupAction::CloseMoveUp: return marginTop;
    case PopupAction::OpenMoveUp:
    case PopupAction::CloseMoveDown: return marginBottom;
    case PopupAction::OpenMoveRight:
    case PopupAction::CloseMoveLeft: return marginLeft;
    case PopupAction::OpenMoveLeft:
    case PopupAction::CloseMoveRight: return marginRight;
    default: return nullptr;
    }
}

}
