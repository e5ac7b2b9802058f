/*
 * Fills in and animates the screen drawn over a level. OnCreate builds the per-booster and
 * per-stop lists that the later methods index, so it has to run before them. InitUITab sets the
 * resting state, and SetupUIStartGame clears what an earlier level may have left on screen. Longer
 * effects run as routines that wait between steps, or as tweens on the mask, its logo and the
 * booster bar, which are killed before new ones start on the same object.
 */
#include "GameUI/GameUIGameplayCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Layout.h"
#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

constexpr float MaskPopTime = 0.05f;
constexpr float MaskSettleTime = 0.2f;
constexpr float MaskFadeTime = 0.25f;
constexpr float LogoOvershoot = 1.1f;

constexpr float WarningShowTime = 1.5f;
constexpr float WarningCloseTime = 0.25f;
constexpr float PassSubLevelTime = 0.7f;

constexpr float BoostersAsideTime = 0.45f;
// How far below its place the booster bar waits, past the foot of the window.
constexpr float BoostersAsideDrop = 320;

// In BoosterIndex order, because OnCreate casts a position here to a BoosterIndex: the button at
// position 1 uses booster 1 when pressed.
constexpr std::array BoosterNames{"boosterTime", "boosterJump", "boosterArea"};

}

void GameUIGameplayCtrl::OnCreate()
{
    for (size_t i = 0; i < BoosterCount; ++i) {
        BoosterButtonUICtrl& booster = Bind<BoosterButtonUICtrl>(BoosterNames[i]);
        listBooster[i] = &booster;
        listBtnBooster[i] = &booster.GetObject();
        listObjLockBooster[i] = &booster.objLock;
        listTxtLvUnlockBooster[i] = &booster.txtLvUnlock;
        listObjNumbBooster[i] = &booster.objNumb;
        listTxtNumbBooster[i] = &booster.txtNumb;
        listBtnAddBooster[i] = &booster.btnAdd;
        listIconBoosterPos[i] = &booster.iconPos;
        listObjBoosterFree[i] = &booster.objFree;
        listBoosterLimitBlock[i] = &booster.objLimitBlock;
        const auto index = static_cast<BoosterIndex>(i);
        booster.GetObject().Get<Button>()->onClick.Add(*this, [this, index] { UseBooster(index); });
    }
    Bind<Button>("btnPause").onClick.Add(*this, [this] { OpenPopupPauseGame(); });
    // Stops are numbered from 0 without gaps, as the first number not found ends the loop. The
    // three lists grow together, so an index into one fits the others.
    for (size_t i = 0; Object* icon = BindOptional(fmt::format("iconSubLevel{}", i)); ++i) {
        listIconSubLevel.push_back(icon);
        listIconSubLevelActive.push_back(&Bind(fmt::format("iconSubLevelActive{}", i)));
        listIconSubLevelDone.push_back(&Bind(fmt::format("iconSubLevelDone{}", i)));
    }
}

void GameUIGameplayCtrl::OnUpdate(float /*deltaTime*/)
{
    // With no level controller the level counts as not running.
    const GameplayController* level = GameplayController::Instance();
    _rewardScreen.isLevelRunning = level && level->GameplayRunning();
}

void GameUIGameplayCtrl::InitUITab()
{
    InitUIBooster();
    InitUIStatus();
}

void GameUIGameplayCtrl::InitUIStatus()
{
    maskBlockAction.SetActive(false);
    listBoosterPreSelected.assign(BoosterCount, false);
    imgFreezeTimeBack.SetVisible(false);
    imgFreezeTimeFront.SetVisible(false);
    imgFreezeTimeBackOfIcon.SetActive(false);
    imgFreezeTimeFrontOfIcon.SetActive(false);
    imgBoosterTimeCooldown.SetVisible(false);
    objBtJumpHighLightActive.SetVisible(false);
    objBtJumpHighLightActive.alpha = 0;
    objBtJumpEffectActive.SetActive(false);
}

void GameUIGameplayCtrl::SetActive(bool value)
{
    objTab.SetVisible(value);
    // Must follow SetVisible, since UpdateBoosterStatus returns at once while the screen is
    // inactive. It also catches up on stock changes skipped while hidden.
    if (value)
        UpdateBoosterStatus();
}

void GameUIGameplayCtrl::UpdatePlayLevel(const std::string& levelStr)
{
    txtLevel.UpdateTextLanguage({levelStr});
}

void GameUIGameplayCtrl::UpdatePlayTime(int32_t timeLeft)
{
    txtTimeLeft.SetText(YmoUtils::FormatTimeCounterMinuteSecond(timeLeft));
}

void GameUIGameplayCtrl::UpdatePlayTicket(const std::string& value)
{
    txtCurTicket.SetText(value);
}

void GameUIGameplayCtrl::ShowSubLevel(int32_t numbLevel)
{
    // Zero or less, such as the -1 of a campaign level, hides the bar and leaves its icons as they
    // were.
    objSubLevel.SetActive(numbLevel > 0);
    if (numbLevel <= 0)
        return;
    for (size_t i = 0; i < listIconSubLevel.size(); ++i) {
        listIconSubLevel[i]->SetActive(std::cmp_less(i, numbLevel));
        listIconSubLevelActive[i]->SetActive(i == 0);
        listIconSubLevelDone[i]->SetActive(false);
    }
    RebuildLayout(listIconSubLevelLayout.GetObject());
    // The bar spans the gaps, one fewer than the stops: with a step of 75, 3 sub-levels give 2 *
    // 75 = 150. The slider's range counts the same gaps, here 0 to 2.
    sliderSubLevelLayout.SetSize({static_cast<float>(numbLevel - 1) * _subLevelStep, _subLevelBarHeight});
    sliderSubLevelProgress.SetRange(0, static_cast<float>(numbLevel - 1));
    sliderSubLevelProgress.SetValue(0);
}

void GameUIGameplayCtrl::UpdateSubLevelProgress(int32_t subLevel)
{
    sliderSubLevelProgress.SetValue(static_cast<float>(subLevel));
    for (size_t i = 0; i < listIconSubLevel.size(); ++i) {
        // With subLevel 2, icons 0 to 2 are active, and 0 and 1 are done as well.
        listIconSubLevelActive[i]->SetActive(std::cmp_less_equal(i, subLevel));
        listIconSubLevelDone[i]->SetActive(std::cmp_less(i, subLevel));
    }
}

void GameUIGameplayCtrl::ShowEffectPassSubLevelChallenge(int32_t subLevel)
{
    StartRoutine(IEEffectPassSubLevel(subLevel));
}

Routine GameUIGameplayCtrl::IEEffectPassSubLevel(int32_t subLevel)
{
    // The effect belongs on the stop just passed, so subLevel 2 puts it on icon 1. Outside the
    // list the animation still plays, but where it last stood.
    if (subLevel >= 1 && std::cmp_less_equal(subLevel, listIconSubLevelDone.size()))
        animPassSubLevelChallenge.GetObject().SetWorldPosition(
            listIconSubLevelDone[static_cast<size_t>(subLevel - 1)]->WorldPosition());
    animPassSubLevelChallenge.SetTrigger("play");
    co_await WaitSeconds(PassSubLevelTime);
    DeviceManager::Instance()->PlaySound(AudioId::SoundStart);
    UpdateSubLevelProgress(subLevel);
}

void GameUIGameplayCtrl::ShowMaskNextSubLevel()
{
    Object& logo = iconLogoMaskNextSubLevel;
    // A fade left over from HideMaskNextSubLevel would otherwise go on and switch the mask off
    // again.
    KillTweens(maskNextSubLevel.GetObject());
    KillTweens(logo);
    maskNextSubLevel.SetVisible(true);
    maskNextSubLevel.alpha = 1;
    logo.scale = Vec3(0);
    ScaleTo(logo, LogoOvershoot, MaskPopTime).OnComplete([&logo] { ScaleTo(logo, 1, MaskSettleTime); });
}

void GameUIGameplayCtrl::HideMaskNextSubLevel()
{
    Object& logo = iconLogoMaskNextSubLevel;
    KillTweens(maskNextSubLevel.GetObject());
    KillTweens(logo);
    // The fade starts from full black even if the mask was hidden or half faded before.
    maskNextSubLevel.SetVisible(true);
    maskNextSubLevel.alpha = 1;
    FadeTo(maskNextSubLevel, 0, MaskFadeTime).OnComplete([this] { maskNextSubLevel.SetVisible(false); });
    logo.scale = Vec3(1);
    // Growing and shrinking take 0.05 + 0.2 = 0.25 seconds, the same as the fade, so logo and mask
    // go together.
    ScaleTo(logo, LogoOvershoot, MaskPopTime).OnComplete([&logo] { ScaleTo(logo, 0, MaskSettleTime); });
}

void GameUIGameplayCtrl::SetupUIStartGame()
{
    // Raised here and not lowered again by this method, so presses stay blocked after it returns.
    maskBlockAction.SetActive(true);
    imgFreezeTimeBack.SetVisible(false);
    imgFreezeTimeFront.SetVisible(false);
    imgBoosterTimeCooldown.SetVisible(false);
    warningPopup.SetVisible(false);
    objHard.SetActive(false);
    objHardest.SetActive(false);
    imgWarningTime.alpha = 0;
    // A slide begun by StepBoostersAside may still be running, and would pull the bar away again
    // after the reset.
    KillTweens(_bottomBar.GetObject());
    _bottomBar.GetObject().position.y = 0;
    _bottomBar.alpha = 1;
}

void GameUIGameplayCtrl::StepBoostersAside()
{
    Object& bar = _bottomBar.GetObject();
    KillTweens(bar);
    // The target is absolute, measured from the resting height of 0 that SetupUIStartGame
    // restores, so a second call does not push the bar further down.
    MoveLocalTo(bar, {bar.position.x, BoostersAsideDrop, bar.position.z}, BoostersAsideTime);
    FadeTo(_bottomBar, 0, BoostersAsideTime);
}

void GameUIGameplayCtrl::ShowWarningHard()
{
    StartRoutine(IEShowWarning(objHard));
}

void GameUIGameplayCtrl::ShowWarningHardest()
{
    StartRoutine(IEShowWarning(objHardest));
}

Routine GameUIGameplayCtrl::IEShowWarning(Object& content)
{
    // The routine holds content by reference across its waits, which works because both callers
    // pass members of this screen.
    warningPopup.SetVisible(true);
    content.SetActive(true);
    warningPopup.content = &content;
    warningPopup.OpenScale();
    co_await WaitSeconds(WarningShowTime);
    warningPopup.CloseScale();
    // Leaves the closing animation time to play before the frame is hidden, 1.75 seconds after it
    // opened.
    co_await WaitSeconds(WarningCloseTime);
    content.SetActive(false);
    warningPopup.SetVisible(false);
}

// Laid out first, so that a bar of sub-levels shown in this frame already counts.
Rect GameUIGameplayCtrl::GetBoardArea() const
{
    RebuildLayout(GetObject());
    const Rect top = _topBar.CanvasBounds();
    const Rect bottom = _bottomBar.CanvasBounds();
    const Rect screen = objTab.CanvasBounds();
    // Canvas y grows downwards, so the area runs from the top bar's lower edge to the bottom bar's
    // upper edge. Bars at 0 to 200 and 1700 to 1920 leave 200 to 1700.
    return {{screen.min.x, top.max.y}, {screen.max.x, bottom.min.y}};
}

}
