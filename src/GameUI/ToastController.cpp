/*
 * Gives every message an object of its own, which slides, waits, fades and is then destroyed by
 * its last tween. The controller keeps no reference to it, so messages shown close together run
 * independently along the same path.
 */
#include "GameUI/ToastController.h"

#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "GameUI/Common/ToastItemUICtrl.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

constexpr float SlideTime = 0.5f;
constexpr float StayTime = 1;
constexpr float FadeTime = 0.5f;

}

void ToastController::Show(std::string msg) const
{
    Object& object = GetRuntime().factory.Instantiate("ToastItemUICtrl", _toastArea);
    ToastItemUICtrl& toast = *object.Get<ToastItemUICtrl>();
    toast.txtMsg.SetText(std::move(msg));

    object.SetWorldPosition(_initPos.WorldPosition());
    MoveTo(object, _endPos.WorldPosition(), SlideTime);
    // The fade starts after 0.5 + 1 = 1.5 seconds, and the object goes at 2.
    FadeTo(toast.cvg, 0, FadeTime).SetDelay(SlideTime + StayTime).OnComplete([&object] { object.Destroy(); });
}

void ToastController::Show(TextKey key, const TextParams& params) const
{
    Show(LocalizationManager::Instance()->GetTextByLanguage(key, params));
}

}
