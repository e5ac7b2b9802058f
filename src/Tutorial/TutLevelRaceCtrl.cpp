/*
 * Leads the player through two taps, each guarded by its own flag. Open hides the steps and starts
 * IEIntroduce, which lights the map button and ends by showing step2. The first tap runs
 * OpenPopupLevelRace, which opens the real popup and starts IEPointIntoPopup; that routine moves
 * the light to the start button and shows step3. The second tap runs LevelRaceStartNew, which
 * passes the start on to the popup's own offer and closes the overlay. OnUpdate keeps the tappable
 * copies over the real buttons meanwhile.
 */
#include "Tutorial/TutLevelRaceCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Tween/Tweens.h"
#include "Features/LevelRace/LevelRaceOfferUICtrl.h"
#include "Features/LevelRace/PopupLevelRaceNewCtrl.h"
#include "GameUI/HomeUI/FeatureButtonUICtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Tutorial {

namespace {

constexpr float FadeTime = 0.25f;
constexpr float ShowTime = 0.5f;
constexpr float SoundTime = 1;
constexpr float FlyTime = 0.5f;
constexpr float NoteGap = 110;

FeatureButtonUICtrl* RaceButton()
{
    const GameUITabMapCtrl* map = GameUITabMapCtrl::Instance();
    const Object* button = map ? map->GetObject().Find("btnLevelRace") : nullptr;
    return button ? button->Get<FeatureButtonUICtrl>() : nullptr;
}

// Null until the new-race popup is open, so the same lookup also tells OnUpdate whether there is a
// button to follow.
const Object* StartButton()
{
    const PopupLevelRaceNewCtrl* popup = PopupLevelRaceNewCtrl::Instance();
    return popup ? popup->GetObject().Find("btnStartNewRace") : nullptr;
}

}

void TutLevelRaceCtrl::Open()
{
    step1.SetActive(false);
    step2.SetActive(false);
    step3.SetActive(false);
    btnStartRace.SetActive(false);
    OnTap("iconLevelRace", [this] { OpenPopupLevelRace(); });
    OnTap("btnStartRace", [this] { LevelRaceStartNew(); });
    OpenAfterRewards([this] {
        popupCtrl.OpenAlpha();
        StartRoutine(IEIntroduce());
    });
}

void TutLevelRaceCtrl::OnUpdate(float deltaTime)
{
    // Following stops at the first tap, as the copy has done its work and is hidden soon after.
    if (const FeatureButtonUICtrl* race = RaceButton(); race && !_openedRace)
        PlaceOver(iconLevelRace, race->GetObject());
    // The hand has no state of its own: it shows exactly while step2 does, which is also when the
    // tap is accepted.
    handLevelRace.SetActive(step2.IsActiveSelf());
    if (const Object* start = StartButton()) {
        PlaceOver(btnStartRace, *start);
        // Below the button and its hand, where the popup has nothing left to say.
        if (const Widget* widget = start->Get<Widget>())
            PlaceBelow(noteStart, *widget, NoteGap);
    }
    TutorialPopup::OnUpdate(deltaTime);
}

Routine TutLevelRaceCtrl::IEIntroduce()
{
    co_await WaitEndOfFrame();
    step1.SetActive(true);
    if (const FeatureButtonUICtrl* race = RaceButton()) {
        LightOn(*race->GetObject().Get<Widget>());
        iconNotify.SetActive(race->notify.IsActiveSelf());
    }
    co_await WaitSeconds(ShowTime);
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    co_await WaitSeconds(SoundTime);
    // The target is the copy, not the real button, so the flight relies on OnUpdate having placed
    // it there. The position is read once, as the flight starts.
    MoveTo(iconFeature, iconLevelRace.WorldPosition(), FlyTime);
    ScaleTo(iconFeature, 0.4f, FlyTime);
    co_await WaitSeconds(FlyTime);
    iconFeature.SetActive(false);
    step1.SetActive(false);
    // Also opens the way for the tap, since OpenPopupLevelRace does nothing while step2 is hidden.
    step2.SetActive(true);
}

void TutLevelRaceCtrl::OpenPopupLevelRace()
{
    if (_openedRace || !step2.IsActiveSelf())
        return;
    // Set before the popup is asked for, so a further tap cannot open it twice.
    _openedRace = true;
    step2.SetActive(false);
    if (!OpenPopup<PopupLevelRaceNewCtrl>()) {
        // No race to offer after all: nothing is left to point at.
        popupCtrl.CloseImmediate();
        return;
    }
    StartRoutine(IEPointIntoPopup());
}

Routine TutLevelRaceCtrl::IEPointIntoPopup()
{
    LightOff();
    iconLevelRace.SetActive(false);
    // The background fades out while the light changes place and comes back at the end of the
    // routine, so the light is not seen to jump from one button to the other.
    if (popupCtrl.bgAlpha)
        FadeTo(*popupCtrl.bgAlpha, 0, FadeTime);
    co_await WaitSeconds(FadeTime);
    // The lesson lives in the popup from now on, and goes with it.
    EndWhen([] { return !PopupLevelRaceNewCtrl::Instance(); });
    // Asked for again after the wait, during which the popup may have been closed.
    if (const PopupLevelRaceNewCtrl* popup = PopupLevelRaceNewCtrl::Instance()) {
        if (const Object* reward = popup->GetObject().Find("txtHeartTimeReward"))
            txtHeartTimeReward.SetText(reward->Get<Text>()->GetText());
    }
    if (const Object* start = StartButton()) {
        // Placed here as well as in OnUpdate, so the copy is already over the button when it is
        // activated below.
        PlaceOver(btnStartRace, *start);
        LightOn(*start->Get<Widget>(), 20);
    }
    btnStartRace.SetActive(true);
    step3.SetActive(true);
    if (popupCtrl.bgAlpha)
        FadeTo(*popupCtrl.bgAlpha, 1, FadeTime);
}

void TutLevelRaceCtrl::LevelRaceStartNew()
{
    if (_started)
        return;
    _started = true;
    if (const PopupLevelRaceNewCtrl* popup = PopupLevelRaceNewCtrl::Instance()) {
        // The race is started by the popup's own offer; the overlay only forwards the tap. If the
        // popup is gone, nothing starts, but the overlay closes all the same.
        if (const Object* offer = popup->GetObject().Find("objOffer"))
            offer->Get<LevelRaceOfferUICtrl>()->LevelRaceStartRace();
    }
    step3.SetActive(false);
    btnStartRace.SetActive(false);
    popupCtrl.CloseAlpha();
}

}
