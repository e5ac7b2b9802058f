/*
 * Plays one unlock sequence for a whole family of features, which differ through the _feature name
 * and a few virtual hooks. Open hides the real button's icon, calls OpenExtras and starts
 * IEUnlock; the routine shakes the lock, flies the copy to the real button, calls RevealExtras and
 * then lets the tap through to OpenFeature. Feature() finds the real button anew each time, so
 * every user copes with its absence. OnDestroy gives the map tab its button back, so a derived
 * class that overrides it must call the base version too.
 */
#include "Tutorial/TutFeatureUnlockCtrl.h"

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Roulette/RouletteManager.h"
#include "Features/Shop/ShopManager.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"

#include <cmath>

namespace YmoGames::Mivora::inline Tutorial {

namespace {

constexpr float ShakeTime = 0.5f;
constexpr float SoundTime = 1;
constexpr float FlyTime = 1;
// The sentence stands low on the screen, unless the button that the copy flies to stands there.
constexpr float LowZone = 800;
// Passed to PlaceAbove as the space between the sentence and the button.
constexpr float NoteGap = 60;

}

void TutFeatureUnlockCtrl::Open()
{
    iconLock.SetActive(true);
    iconNotify.SetActive(false);
    iconHand.SetActive(false);
    if (FeatureButtonUICtrl* feature = Feature()) {
        // Only the copy is seen until it has landed.
        feature->icon.SetActive(false);
        LightOn(*feature->GetObject().Get<Widget>());
    }
    // Runs before the overlay is shown, so what a derived class hides here is not seen until
    // RevealExtras.
    OpenExtras();
    OnTap("iconFeature", [this] { OpenFeature(); });
    OpenAfterRewards([this] { popupCtrl.Open(PopupAction::OpenAlpha, [this] { StartRoutine(IEUnlock()); }); });
}

Routine TutFeatureUnlockCtrl::IEUnlock()
{
    animUnlock.SetBool("unlocking", true);
    co_await WaitSeconds(ShakeTime);
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    co_await WaitSeconds(SoundTime);

    animUnlock.SetBool("unlocking", false);
    iconLock.SetActive(false);
    // The button is looked up after the waits rather than kept across them, as the map tab may
    // have changed meanwhile. Without it the copy only scales, and the sequence still finishes.
    if (const FeatureButtonUICtrl* feature = Feature())
        MoveTo(iconFeature, Vec3(feature->GetObject().Get<Widget>()->CanvasBounds().Center(), 0), FlyTime);
    ScaleTo(iconFeature, 1, FlyTime);
    co_await WaitSeconds(FlyTime);

    const FeatureButtonUICtrl* feature = Feature();
    iconNotify.SetActive(feature && feature->notify.IsActiveSelf());
    RevealExtras();
    iconHand.SetActive(true);
    // Cleared last, after the hand is on show, so a tap cannot cut the sequence short.
    _isUnlocking = false;
}

void TutFeatureUnlockCtrl::OpenFeature()
{
    if (_isUnlocking || !iconHand.IsActiveSelf())
        return;
    if (ClickSound())
        DeviceManager::Instance()->PlaySound(AudioId::ButtonClick);
    if (FeatureButtonUICtrl* feature = Feature()) {
        // Open hid the button's icon, so its state is refreshed before the tap is passed on to it.
        feature->UpdateLock();
        feature->Tap();
    }
    // Closes even when the button was not found, so the overlay cannot stay behind with nothing to
    // open.
    popupCtrl.CloseImmediate();
}

void TutFeatureUnlockCtrl::OnUpdate(float deltaTime)
{
    const FeatureButtonUICtrl* feature = Feature();
    const Widget* target = feature ? feature->GetObject().Get<Widget>() : nullptr;
    const Widget* stage = noteFeature.Parent() ? noteFeature.Parent()->Get<Widget>() : nullptr;
    // Y grows downwards, so max.y is a lower edge. With a stage that ends at 1920 the limit is
    // 1120: a button ending at 1500 pushes the sentence above itself, one ending at 900 leaves it
    // in place.
    if (target && stage && target->CanvasBounds().max.y > stage->CanvasBounds().max.y - LowZone)
        PlaceAbove(noteFeature, *target, NoteGap);
    TutorialPopup::OnUpdate(deltaTime);
}

// However the overlay ends, the map tab shows its own button again.
void TutFeatureUnlockCtrl::OnDestroy()
{
    if (FeatureButtonUICtrl* feature = Feature())
        feature->UpdateLock();
}

FeatureButtonUICtrl* TutFeatureUnlockCtrl::Feature() const
{
    return MapButton(_feature);
}

// A missing map tab, a missing child and a child without the component all come out as null.
FeatureButtonUICtrl* TutFeatureUnlockCtrl::MapButton(std::string_view name)
{
    const GameUITabMapCtrl* map = GameUITabMapCtrl::Instance();
    const Object* button = map ? map->GetObject().Find(name) : nullptr;
    return button ? button->Get<FeatureButtonUICtrl>() : nullptr;
}

void TutRouletteSpinCtrl::OpenExtras()
{
    sliderSpinBonusCounter.GetObject().SetActive(false);
    _spins = false;
}

void TutRouletteSpinCtrl::RevealExtras()
{
    // Lets OnUpdate start turning the wheel.
    _spins = true;
    const RouletteManager& roulette = *RouletteManager::Instance();
    const int32_t goal = roulette.configModel.numbLevelBonusSpin;
    const int32_t counter = roulette.dataModel.spinBonusCounter;
    sliderSpinBonusCounter.GetObject().SetActive(true);
    sliderSpinBonusCounter.SetRange(0, static_cast<float>(goal));
    // The slider stops at the goal, while the text keeps the raw count.
    sliderSpinBonusCounter.SetValue(static_cast<float>(std::min(counter, goal)));
    txtSpinBonusCounter.SetText(fmt::format("{0}/{1}", counter, goal));
}

void TutRouletteSpinCtrl::OnUpdate(float deltaTime)
{
    TutFeatureUnlockCtrl::OnUpdate(deltaTime);
    if (!_spins)
        return;
    Vec3& rotation = wheelRotateComponent.rotation;
    // At the default speed of 40, half a second takes 20 degrees off. The angle runs negative and
    // fmod keeps its sign, so -350 becomes -370 and wraps to -10, which looks the same and stays
    // small however long the overlay is open.
    rotation = {0, 0, std::fmod(rotation.z - _wheelSpeed * deltaTime, 360.f)};
}

void TutBadgeLeagueCtrl::RevealExtras()
{
    objTimeLeft.SetActive(true);
    // The label is copied once, on landing; this class does not refresh it afterwards.
    if (const FeatureButtonUICtrl* league = Feature())
        txtTimeLeft.SetText(league->txtLabel.GetText());
}

void TutWeeklyUnlockCtrl::OpenExtras()
{
    objTimeLeft.SetActive(false);
    ShopManager::Instance()->AddCallbackTimerPack(*this, [this] { UpdateTimeLeft(); });
}

void TutWeeklyUnlockCtrl::UpdateTimeLeft()
{
    const YmoUtils::LocalTime now = ToLocalTime(Now());
    const int64_t left = (YmoUtils::GetEndOfWeekLocal(now) - now).count();
    // Held at zero so that a call right at the turn of the week cannot show a negative time.
    txtTimeLeft.SetText(YmoUtils::FormatTimeDayHourOrHourMinuteOrMinuteSecond(std::max<int64_t>(left, 0)));
}

void TutShopSpecialCtrl::OpenExtras()
{
    // A second button is hidden besides the feature's own, which is why OnDestroy must restore
    // both.
    if (FeatureButtonUICtrl* wheel = MapButton("iconEventSpin"))
        wheel->icon.SetActive(false);
    TutWeeklyUnlockCtrl::OpenExtras();
}

void TutShopSpecialCtrl::OnDestroy()
{
    if (FeatureButtonUICtrl* wheel = MapButton("iconEventSpin"))
        wheel->UpdateLock();
    // The base version restores the feature's own button; leaving it out would keep that icon
    // hidden.
    TutWeeklyUnlockCtrl::OnDestroy();
}

}
