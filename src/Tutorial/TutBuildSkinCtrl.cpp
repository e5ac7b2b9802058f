/*
 * Runs a staged overlay whose copies are kept over the real widgets of the map tab and then of the
 * build popup. Open hides the stages and, once the overlay has opened, starts IEIntroduce, which
 * shows step1, flies the icon and hands over to step2. A tap then runs OpenCinemaBuild, which
 * opens the real popup and starts IEPointIntoPopup for step3. _isMoving and the active state of
 * step2 together decide whether that tap counts.
 */
#include "Tutorial/TutBuildSkinCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Skins/PopupCinemaBuildCtrl.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"

namespace YmoGames::Mivora::inline Tutorial {

namespace {

constexpr float ShowTime = 0.5f;
constexpr float SoundTime = 1;
constexpr float FlyTime = 1;
constexpr float FadeTime = 0.25f;
constexpr float NoteGap = 40;

}

void TutBuildSkinCtrl::Open()
{
    step1.SetActive(false);
    step2.SetActive(false);
    step3.GetObject().SetActive(false);
    btnBuildSkin.SetActive(false);
    GameUITabMapCtrl::Instance()->InitUICinemaBuild();
    if (const Object* cinema = MapCinema())
        LightOn(*cinema->Get<Widget>(), 10);
    OnTap("cinemaIcon", [this] { OpenCinemaBuild(); });
    OpenAfterRewards([this] { popupCtrl.Open(PopupAction::OpenAlpha, [this] { StartRoutine(IEIntroduce()); }); });
}

// Looked up afresh on each call, so no pointer to the map tab is held between frames. Gives null
// when the tab or its icon is absent, which callers must check.
const Object* TutBuildSkinCtrl::MapCinema()
{
    const GameUITabMapCtrl* map = GameUITabMapCtrl::Instance();
    return map ? map->GetObject().Find("cinemaIcon") : nullptr;
}

Routine TutBuildSkinCtrl::IEIntroduce()
{
    step1.SetActive(true);
    co_await WaitSeconds(ShowTime);
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    co_await WaitSeconds(SoundTime);
    const GameUIHomeCtrl* home = GameUIHomeCtrl::Instance();
    if (const Object* skinTab = home ? home->GetObject().Find("btnTabSkin") : nullptr) {
        MoveTo(iconFeature, Vec3(skinTab->Get<Widget>()->CanvasBounds().Center(), 0), FlyTime);
        ScaleTo(iconFeature, 0.6f, FlyTime);
    }
    // The wait runs even when no skin tab was found and nothing flies, so step2 follows at the
    // same pace.
    co_await WaitSeconds(FlyTime);
    step1.SetActive(false);
    step2.SetActive(true);
    // From here a tap on the cinema counts; the flag starts out true, so taps during the
    // introduction are dropped.
    _isMoving = false;
}

// The copies are placed again on each update because the real widgets can move or appear later:
// the build button exists only once its popup is open.
void TutBuildSkinCtrl::OnUpdate(float deltaTime)
{
    if (const Object* cinema = MapCinema()) {
        PlaceOver(cinemaIcon, *cinema);
        cinemaIcon.Get<Widget>()->SetSize(cinema->Get<Widget>()->CanvasBounds().Size());
    }
    if (const PopupCinemaBuildCtrl* popup = PopupCinemaBuildCtrl::Instance()) {
        if (const Object* build = popup->GetObject().Find("btnBuild")) {
            PlaceOver(btnBuildSkin, *build);
            // Above the popup's panel, clear of its words and its tickets.
            if (const Widget* panel = build->Parent()->Get<Widget>())
                PlaceAbove(noteBuild, *panel, NoteGap);
        }
    }
    TutorialPopup::OnUpdate(deltaTime);
}

void TutBuildSkinCtrl::OpenCinemaBuild()
{
    // Both tests are needed: the flag covers the introduction and a tap already taken, and step2
    // must be on show.
    if (_isMoving || !step2.IsActiveSelf())
        return;
    _isMoving = true;
    step1.SetActive(false);
    step2.SetActive(false);
    iconFeature.SetActive(false);
    DeviceManager::Instance()->PlaySound(AudioId::ButtonClick);
    GameUITabMapCtrl::Instance()->OpenCinemaBuild();
    if (!PopupCinemaBuildCtrl::Instance()) {
        // The cinema could not be built after all: nothing is left to point at.
        CompleteTut();
        return;
    }
    // Reached only with the popup open, since the routine reads its ticket text and ends the
    // lesson when the popup is gone.
    StartRoutine(IEPointIntoPopup());
}

Routine TutBuildSkinCtrl::IEPointIntoPopup()
{
    LightOff();
    if (popupCtrl.bgAlpha)
        FadeTo(*popupCtrl.bgAlpha, 0, FadeTime);
    co_await WaitSeconds(FadeTime);
    // Switched off only after the fade has had its time, or the background would vanish at once.
    if (popupCtrl.bgAlpha)
        popupCtrl.bgAlpha->GetObject().SetActive(false);
    step3.GetObject().SetActive(true);
    // Set to zero in the same stretch as the activation, with no wait between, so that the fade
    // starts from nothing.
    step3.alpha = 0;
    FadeTo(step3, 1, FadeTime);
    btnBuildSkin.SetActive(true);
    if (const PopupCinemaBuildCtrl* popup = PopupCinemaBuildCtrl::Instance()) {
        if (const Object* tickets = popup->GetObject().Find("txtCurTicket"))
            txtNumbTicket.SetText(tickets->Get<Text>()->GetText());
    }
    // The lesson lives in the popup from now on, and goes with it.
    EndWhen([] { return !PopupCinemaBuildCtrl::Instance(); });
}

void TutBuildSkinCtrl::CompleteTut()
{
    popupCtrl.CloseImmediate();
}

}
