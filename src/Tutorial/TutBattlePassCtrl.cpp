/*
 * Runs the lesson that introduces the battle pass over the home map. Open hides both steps, and
 * once the popup is open IEIntroduce puts a lit copy in place of the map's panel, flies the icon
 * to it and moves from step1 to step2. OnUpdate keeps the copy over the map's button, and a tap in
 * step2 leads to the pass popup.
 */
#include "Tutorial/TutBattlePassCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Tween/Tweens.h"
#include "Features/BattlePass/PopupBattlePassCtrl.h"
#include "Features/BattlePass/PopupBattlePassInfoCtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Tutorial {

namespace {

constexpr float FadeTime = 0.25f;
constexpr float ShowTime = 0.5f;
constexpr float SoundTime = 1;
constexpr float FlyTime = 1;

// Null while there is no map tab, so callers check before use.
const Object* MapPart(std::string_view name)
{
    const GameUITabMapCtrl* map = GameUITabMapCtrl::Instance();
    return map ? map->GetObject().Find(name) : nullptr;
}

}

void TutBattlePassCtrl::Open()
{
    if (popupCtrl.bgAlpha)
        popupCtrl.bgAlpha->alpha = 0;
    step1.SetActive(false);
    step2.SetActive(false);
    objBattlePass.SetActive(false);
    OnTap("btnBattlePass", [this] { OpenPopupBattlePass(); });
    OpenAfterRewards([this] { popupCtrl.Open(PopupAction::OpenAlpha, [this] { StartRoutine(IEIntroduce()); }); });
}

// Only the copy is seen while the lesson stands; the map tab's own panel comes back when it goes.
void TutBattlePassCtrl::OnUpdate(float deltaTime)
{
    if (const Object* panel = MapPart("btnBattlePass"); panel && objBattlePass.IsActiveSelf())
        PlaceOver(objBattlePass, *panel);
    handBattlePass.SetActive(step2.IsActiveSelf());
    TutorialPopup::OnUpdate(deltaTime);
}

void TutBattlePassCtrl::OnDestroy()
{
    // Brings the panel back when the popup goes without a tap; after a tap it is already shown.
    if (const Object* panel = MapPart("objBattlePass"))
        const_cast<Object*>(panel)->SetActive(true);
}

Routine TutBattlePassCtrl::IEIntroduce()
{
    step1.SetActive(true);
    if (popupCtrl.bgAlpha)
        FadeTo(*popupCtrl.bgAlpha, 1, FadeTime);
    if (const Object* panel = MapPart("btnBattlePass")) {
        objBattlePass.SetActive(true);
        PlaceOver(objBattlePass, *panel);
        LightOn(*panel->Get<Widget>(), 10);
        const auto copyText = [](Text& mine, std::string_view name) {
            if (const Object* theirs = MapPart(name))
                mine.SetText(theirs->Get<Text>()->GetText());
        };
        copyText(txtBattlePassLevel, "txtBattlePassLevel");
        copyText(txtBattlePassPoint, "txtBattlePassPoint");
        if (const Object* slider = MapPart("sliderBattlePassPoint")) {
            sliderBattlePassPoint.SetRange(0, 1);
            // The fill is carried over as a share of the range, so the map slider's own limits do
            // not matter here.
            sliderBattlePassPoint.SetValue(slider->Get<Slider>()->NormalizedValue());
        }
        if (const Object* badge = MapPart("notifyBattlePass"))
            notifyBattlePass.SetActive(badge->IsActiveSelf());
        // Inside the check for the map's button, so the panel is hidden only when a copy stands in
        // for it.
        if (Object* real = const_cast<Object*>(MapPart("objBattlePass")))
            real->SetActive(false);
    }
    co_await WaitSeconds(ShowTime);
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    co_await WaitSeconds(SoundTime);
    MoveTo(iconFeature, objBattlePass.WorldPosition(), FlyTime);
    ScaleTo(iconFeature, 0.5f, FlyTime);
    co_await WaitSeconds(FlyTime);
    iconFeature.SetActive(false);
    step1.SetActive(false);
    step2.SetActive(true);
    // Taps count from here, 0.5 + 1 + 1 = 2.5 seconds of waiting after the routine began.
    _isMoving = false;
}

void TutBattlePassCtrl::OpenPopupBattlePass()
{
    if (_isMoving || popupCtrl.OnAction() || !step2.IsActiveSelf())
        return;
    // Not cleared again, so a second tap cannot open the pass twice.
    _isMoving = true;
    if (Object* real = const_cast<Object*>(MapPart("objBattlePass")))
        real->SetActive(true);
    OpenPopup<PopupBattlePassCtrl>([] { OpenPopup<PopupBattlePassInfoCtrl>(); });
    popupCtrl.CloseImmediate();
}

}
