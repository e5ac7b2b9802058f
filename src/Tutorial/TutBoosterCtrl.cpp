/*
 * Introduces one booster on the level screen, first with an info card and then with a lit copy of
 * its button. Open sets the stock, passes it to the level and wires both taps. ClosePopupInfo
 * brings up the copy and its sentence while the card shrinks away, and UseBooster hands the tap to
 * the level screen and closes the popup. OnUpdate keeps copy and sentence aligned with the button
 * that RealButton finds.
 */
#include "Tutorial/TutBoosterCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Tutorial {

namespace {

constexpr float PopOutTime = 0.05f;
constexpr float ShrinkTime = 0.2f;
constexpr float PopOutScale = 1.1f;
constexpr float ShrunkScale = 0.1f;
// Room between the sentence and the ring round the button.
constexpr float NoteGap = 70;

}

TutBoosterCtrl::TutBoosterCtrl(Object& object, BoosterIndex boosterIndex)
    : TutorialPopup(object)
    , booster(boosterIndex)
{
}

void TutBoosterCtrl::Open()
{
    ShowRemoveAds(false);
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);

    // Enough to try it, and a first use that counts as the free one.
    CurrencyManager& currency = *CurrencyManager::Instance();
    currency.SetNumbBoosterUsed(booster, 0);
    const int32_t bonus = TutorialManager::Instance()->configModel.numbBoosterTutBonus;
    // Tops up but never takes away: with a bonus of 3, a stock of 1 becomes 3 and a stock of 5
    // stays 5.
    if (currency.GetNumbBooster(booster) < bonus)
        currency.SetNumbBooster(booster, bonus);
    // Read back after the top-up, so the level's count includes the bonus.
    GameplayController::Instance()->SetNumbBoosterTemp(booster, currency.GetNumbBooster(booster));
    GameUIGameplayCtrl::Instance()->UpdateBoosterStatus();

    popupNewBooster.GetObject().SetActive(true);
    // The copy stays hidden until ClosePopupInfo, so it cannot be tapped while the card is being
    // read.
    btnBooster.SetActive(false);
    if (const Object* real = RealButton())
        PlaceOver(btnBooster, *real);
    OnTap("btnClosePopupInfo", [this] { ClosePopupInfo(); });
    OnTap("btnBooster", [this] { UseBooster(); });
    EndWithLevel();
    popupCtrl.OpenScale();
}

void TutBoosterCtrl::OnUpdate(float deltaTime)
{
    // The level screen's buttons move when the window does, or when a banner comes and goes.
    if (const Object* real = RealButton()) {
        PlaceOver(btnBooster, *real);
        if (const Widget* widget = real->Get<Widget>())
            PlaceAbove(noteBooster, *widget, NoteGap);
    }
    TutorialPopup::OnUpdate(deltaTime);
}

Object* TutBoosterCtrl::RealButton() const
{
    const GameUIGameplayCtrl* screen = GameUIGameplayCtrl::Instance();
    // Null while there is no level screen, so callers check before use.
    return screen ? screen->listBtnBooster[IndexOf(booster)] : nullptr;
}

void TutBoosterCtrl::ClosePopupInfo()
{
    if (!popupNewBooster.GetObject().IsActiveSelf())
        return;
    btnBooster.SetActive(true);
    noteBooster.SetActive(true);
    if (const Object* real = RealButton())
        LightOn(*real->Get<Widget>());
    DeviceManager::Instance()->PlaySound(AudioId::PopupClose);
    StartRoutine(IEHideInfo());
}

// Each wait is as long as the tween before it: 0.05 seconds growing to 1.1, then 0.2 shrinking to
// 0.1, so the card is switched off after 0.25 seconds, once it is small.
Routine TutBoosterCtrl::IEHideInfo()
{
    Object& card = popupNewBooster.GetObject();
    ScaleTo(card, PopOutScale, PopOutTime);
    co_await WaitSeconds(PopOutTime);
    ScaleTo(card, ShrunkScale, ShrinkTime);
    co_await WaitSeconds(ShrinkTime);
    card.SetActive(false);
}

// TutBoosterJumpCtrl replaces this whole method, as its lesson goes on after the tap.
void TutBoosterCtrl::UseBooster()
{
    GameUIGameplayCtrl::Instance()->UseBooster(booster);
    ShowRemoveAds(true);
    popupCtrl.CloseImmediate();
}

TutBoosterTimeCtrl::TutBoosterTimeCtrl(Object& object)
    : TutBoosterCtrl(object, BoosterIndex::Time)
{
}

void TutBoosterTimeCtrl::Open()
{
    TutBoosterCtrl::Open();
    // The seconds come from the gameplay config, so the text follows the configured value.
    txtDesPopup.SetText(fmt::format("Freeze the countdown timer in <color=green>{0}s",
                                    GameplayManager::Instance()->configModel.boosterTimeValue));
}

}
