#pragma once

#include "BaseGame/Common/PopupBaseCtrl.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "BaseGame/Models/GameEnums.h"
#include "BaseGame/Rewards/RewardScreen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "GameUI/BoosterButtonUICtrl.h"

#include <array>

namespace YmoGames::Mivora::inline GameUI {

// The screen over a level in play: level number, countdown, tickets, the sub-levels of a challenge, the difficulty
// warning, the three boosters and the pause button. It also moves the one world camera between the cinema of the
// home screen and the board, and holds the Play action that starts a campaign level.
class GameUIGameplayCtrl final : public Singleton<GameUIGameplayCtrl> {
public:
    using Singleton::Singleton;

    // Shown while a level is played; the screen counts as active exactly then.
    Widget& objTab = Bind<Widget>("objTab");

    LocalizationTextItemUICtrl& txtLevel = Bind<LocalizationTextItemUICtrl>("txtLevel");
    Text& txtTimeLeft = Bind<Text>("txtTimeLeft");
    Text& txtCurTicket = Bind<Text>("txtCurTicket");
    Object& tagX2Ticket = Bind("tagX2Ticket");
    // Where the tickets paid at the booths fly to.
    Object& iconTicketPos = Bind("iconTicketPos");

    Object& objSubLevel = Bind("objSubLevel");
    Slider& sliderSubLevelProgress = Bind<Slider>("sliderSubLevelProgress");
    // The slider's own box, which spans the stops from the first to the last.
    Widget& sliderSubLevelLayout = Bind<Widget>("sliderSubLevelProgress");
    std::vector<Object*> listIconSubLevel;
    std::vector<Object*> listIconSubLevelActive;
    std::vector<Object*> listIconSubLevelDone;
    Widget& listIconSubLevelLayout = Bind<Widget>("listIconSubLevelLayout");
    Animator& animPassSubLevelChallenge = Bind<Animator>("animPassSubLevelChallenge");

    // Black over the board while the next one is built.
    Widget& maskNextSubLevel = Bind<Widget>("maskNextSubLevel");
    Object& iconLogoMaskNextSubLevel = Bind("iconLogoMaskNextSubLevel");

    // By BoosterIndex.
    std::array<BoosterButtonUICtrl*, BoosterCount> listBooster;
    std::array<Object*, BoosterCount> listBtnBooster;
    std::array<Object*, BoosterCount> listObjLockBooster;
    std::array<LocalizationTextItemUICtrl*, BoosterCount> listTxtLvUnlockBooster;
    std::array<Widget*, BoosterCount> listObjNumbBooster;
    std::array<Text*, BoosterCount> listTxtNumbBooster;
    std::array<Object*, BoosterCount> listBtnAddBooster;
    // Where flying booster icons land.
    std::array<Object*, BoosterCount> listIconBoosterPos;
    std::array<Object*, BoosterCount> listObjBoosterFree;
    std::array<Object*, BoosterCount> listBoosterLimitBlock;
    Widget& menuBoosterLayout = Bind<Widget>("menuBoosterLayout");

    // Keeps every press from the screen while a level starts and after a win.
    Object& maskBlockAction = Bind("maskBlockAction");

    // Frost over the countdown and over the Time button while the Time booster stops the clock.
    Widget& imgFreezeTimeBack = Bind<Widget>("imgFreezeTimeBack");
    Widget& imgFreezeTimeFront = Bind<Widget>("imgFreezeTimeFront");
    Object& imgFreezeTimeBackOfIcon = Bind("imgFreezeTimeBackOfIcon");
    Object& imgFreezeTimeFrontOfIcon = Bind("imgFreezeTimeFrontOfIcon");
    // Its fill is the share of the freeze still to run.
    Image& imgBoosterTimeCooldown = Bind<Image>("imgBoosterTimeCooldown");

    // Glow and sparkle of the Jump button while a jump is armed.
    Widget& objBtJumpHighLightActive = Bind<Widget>("objBtJumpHighLightActive");
    Object& objBtJumpEffectActive = Bind("objBtJumpEffectActive");

    // Red flash of the countdown.
    Widget& imgWarningTime = Bind<Widget>("imgWarningTime");

    // One frame for both difficulty warnings.
    PopupBaseCtrl& warningPopup = Bind<PopupBaseCtrl>("warningPopup");
    Object& objHard = Bind("objHard");
    Object& objHardest = Bind("objHardest");

    // Played by the level start for the win-streak bonus and the pre-boosters.
    Animator& animWinStreakTime = Bind<Animator>("animWinStreakTime");
    Animator& animBoosterPreTime = Bind<Animator>("animBoosterPreTime");
    Animator& animBoosterPreX2Ticket = Bind<Animator>("animBoosterPreX2Ticket");

    // Given by whoever builds the world: the camera that draws the board, and its anchor in a level. The home
    // screen's cinema is filmed by a studio of its own, and the board's camera is off while no board stands.
    Handle<Camera> cameraMain;
    Handle<Object> camGameplayPos;

    // The pre-boosters picked for the next level, by BoosterPreIndex. Empty until the screen is first set up.
    std::vector<bool> listBoosterPreSelected;

    void InitUITab();
    void InitUIBooster();
    void InitUIStatus();

    void SetActive(bool value);
    bool IsActive() const { return objTab.GetObject().IsActiveSelf(); }

    void UpdateBoosterStatus();
    void UpdateUIBoosterActive() { UpdateBoosterStatus(); }
    void UseBooster(BoosterIndex index);

    void PlayCampaign();
    void PlayChallengeCrazy();
    void OpenPopupPauseGame();
    void BackHome();

    void UpdatePlayLevel(const std::string& levelStr);
    void UpdatePlayTime(int32_t timeLeft);
    void UpdatePlayTicket(const std::string& value);

    // -1 for a campaign level, else the number of sub-levels of the challenge.
    void ShowSubLevel(int32_t numbLevel);
    // Counted from 0.
    void UpdateSubLevelProgress(int32_t subLevel);
    void ShowEffectPassSubLevelChallenge(int32_t subLevel);

    void ShowMaskNextSubLevel();
    void HideMaskNextSubLevel();

    void SetupUIStartGame();
    // The booster buttons slide out of the way while a won board is celebrated, and are back at the next start.
    void StepBoostersAside();
    void ShowWarningHard();
    void ShowWarningHardest();

    void SetCameraGameplay(const Object& startPos, float orthographicSize);
    void UpdateRemoveADsStatus();

    // The part of the canvas that the board may fill, clear of the display's controls, in canvas units from the top
    // left.
    Rect GetBoardArea() const;

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

    void UpdateBooster(BoosterIndex index, int32_t levelHighest, int32_t levelUnlock);

    // The screens and popups that a Play path or a booster leads to.
    static void SetHomeActive(bool value);
    static void OpenPopupLevelStart();
    static void OpenPopupBuyHeart();
    static void OpenPopupBuyBooster(BoosterIndex index);
    Routine IEShowWarning(Object& content);
    Routine IEEffectPassSubLevel(int32_t subLevel);

    // How far apart the stops of a challenge stand, and how thick the bar between them is.
    float _subLevelStep = Read("subLevelStep", 75.f);
    float _subLevelBarHeight = Read("subLevelBarHeight", 25.f);
    // Booster icons fly to their buttons only while the level is being played.
    RewardScreen& _rewardScreen = *objTab.GetObject().Get<RewardScreen>();
    Widget& _topBar = Bind<Widget>("topBar");
    Widget& _bottomBar = Bind<Widget>("bottomBar");
};

}
