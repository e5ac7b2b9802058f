#pragma once

#include "BaseGame/Common/PopupStatusCtrl.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Features/Skins/CinemaItemBuildCtrl.h"
#include "GameUI/HomeUI/FeatureButtonUICtrl.h"

#include <array>

namespace YmoGames::Mivora::inline GameUI {

// The middle tab of the home screen, where the player lands: the cinema being built, the Play button, the counters,
// the pack offers and a button for each feature. It follows the managers, but redraws only while it is shown.
class GameUITabMapCtrl final : public Singleton<GameUITabMapCtrl> {
public:
    using Singleton::Singleton;

    void InitUITab();

    void SetActive(bool shown);
    bool IsActive() const { return GetObject().IsActiveSelf(); }

    void UpdateBtnPlayLevel();

    // Slides the cinema now under construction in, when there is one, and returns the view then shown.
    CinemaItemBuildCtrl* SetNextCinemaBuild();
    CinemaItemBuildCtrl* CurCinemaBuild() const { return _curCinemaBuild.Get(); }

    PopupStatusCtrl& popupStatus = Bind<PopupStatusCtrl>("popupStatus");

    // Shows the cinema under construction, and opens its build popup when it can be built.
    void InitUICinemaBuild();
    void OpenCinemaBuild();

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

    void InitUITopBar();
    void InitUIFeature();
    void InitBtnPlayLevelStatus();

    void UpdateUITopBarActive();
    void UpdateUIFeatureActive();

    void UpdateProfileStatus();
    void UpdateGoldStatus() { popupStatus.UpdateGoldStatus(); }
    void UpdateHeartStatus() { popupStatus.UpdateHeartStatus(); }
    void UpdateTicketStatus() { popupStatus.UpdateTicketStatus(); }
    void UpdateSettingStatus();

    void OpenPopupProfile();
    void OpenPopupBuyGold();
    void OpenPopupBuyHeart();
    void OpenPopupSetting();
    void OpenPopupTopMenu();
    void OpenPopupBuyRemoveADsPack();
    void OpenPopupBuyStarterPack();
    void OpenPopupBuyMiniPack();
    void OpenPopupBuySuperPack();
    void OpenPopupBuyVipPack();

    void UpdateRemoveADsStatus();
    void UpdateStaterPackStatus();
    void UpdateStaterPackTime();
    void UpdateSpecialPackStatus();
    void UpdateSpecialPackTime();
    void UpdateMailboxStatus();
    void UpdateRouletteStatus();
    void UpdateDailyQuestStatus();
    void UpdateAfkRewardStatus();
    void UpdateAfkRewardTimer();
    void UpdateChallengeStatus();
    void UpdateBattlePassStatus();
    void UpdateRankingStatus();
    void UpdateRankingTimer();
    void UpdateLevelRaceStatus();
    void UpdateLevelRaceTime();
    void UpdateEventSpinStatus();
    void UpdateEventSpinTimer();

    void NextCinemaBuild();
    void PrevCinemaBuild();
    // The side from which the next cinema comes in.
    enum class Side { Left, Right };
    void SlideCinema(int32_t index, Side from);
    Vec3 CinemaPos(float side) const;
    void ShowCinemaView(int32_t index, float side);
    void SetActiveCinemaBuild(bool shown);
    void FollowCinemaAnchor();
    void FitCinemaBetweenColumns(Camera& camera);
    void OnActiveChanged(bool active) override;
    void UpdateCinemaNameChangeLanguage();
    void UpdateCinemaArrows();

    Image& _imgAvatar = Bind<Image>("imgAvatar");
    Object& _notifySetting = Bind("notifySetting");

    Object& _iconRemoveADsPack = Bind("iconRemoveADsPack");
    Object& _iconStarterPack = Bind("iconStarterPack");
    Text& _txtStarterPackTimeLeft = Bind<Text>("txtStarterPackTimeLeft");
    Object& _iconMiniPack = Bind("iconMiniPack");
    Object& _iconSuperPack = Bind("iconSuperPack");
    Object& _iconVipPack = Bind("iconVipPack");

    FeatureButtonUICtrl& _btnSpecialPack = Bind<FeatureButtonUICtrl>("btnSpecialPack");
    Object& _iconMailbox = Bind("iconMailbox");
    Object& _notifyMailbox = Bind("notifyMailbox");
    FeatureButtonUICtrl& _btnDailyQuest = Bind<FeatureButtonUICtrl>("btnDailyQuest");
    FeatureButtonUICtrl& _btnRoulette = Bind<FeatureButtonUICtrl>("btnRoulette");
    Slider& _sliderSpinBonusCounter = Bind<Slider>("sliderSpinBonusCounter");
    Text& _txtSpinBonusCounter = Bind<Text>("txtSpinBonusCounter");
    Object& _notifyRouletteAd = Bind("notifyRouletteAd");
    FeatureButtonUICtrl& _btnAfkReward = Bind<FeatureButtonUICtrl>("btnAfkReward");
    FeatureButtonUICtrl& _btnRanking = Bind<FeatureButtonUICtrl>("btnRanking");
    FeatureButtonUICtrl& _btnLevelRace = Bind<FeatureButtonUICtrl>("btnLevelRace");
    Object& _notifyLevelRaceAd = Bind("notifyLevelRaceAd");
    FeatureButtonUICtrl& _btnChallenge = Bind<FeatureButtonUICtrl>("btnChallenge");
    FeatureButtonUICtrl& _iconEventSpin = Bind<FeatureButtonUICtrl>("iconEventSpin");
    // The end of the event's month, in Unix seconds; 0 until it is worked out.
    int64_t _refreshTimeEventSpin = 0;
    Object& _objBattlePass = Bind("objBattlePass");
    Button& _btnBattlePass = Bind<Button>("btnBattlePass");
    Object& _notifyBattlePass = Bind("notifyBattlePass");
    Text& _txtBattlePassLevel = Bind<Text>("txtBattlePassLevel");
    Text& _txtBattlePassPoint = Bind<Text>("txtBattlePassPoint");
    Slider& _sliderBattlePassPoint = Bind<Slider>("sliderBattlePassPoint");

    Text& _txtCinemaName = Bind<Text>("txtCinemaName");
    Button& _cinemaIcon = Bind<Button>("cinemaIcon");
    // Where the foot of the cinema's model is seen, within the cinema's window.
    Widget& _cinemaModelAnchor = Bind<Widget>("cinemaModelAnchor");
    Object& _btnPrevCinema = Bind("btnPrevCinema");
    Object& _btnNextCinema = Bind("btnNextCinema");
    Object& _cinemaPicture = Bind("cinemaPicture");
    Object& _cinemaFrame = Bind("cinemaFrame");
    Object& _txtBuildProgressObj = Bind("txtBuildProgressObj");
    Text& _txtBuildProgress = Bind<Text>("txtBuildProgress");
    // The camera and the stand of the cinema models, in the world beneath the screens.
    Handle<Object> _cinemaStudio;
    Handle<Object> _cinemaBuildArea;
    Handle<Camera> _cinemaCamera;
    // The cinema camera's own size, which a narrow window widens so that the model stays between the columns.
    float _cinemaCameraSize = 0;
    std::optional<Brush> _backgroundBrush;
    // The shown cinema's place in the list of cinemas to build, and its view where it has one.
    int32_t _curCinemaBuildIndex = -1;
    Handle<CinemaItemBuildCtrl> _curCinemaBuild;

    // One face for each difficulty, in the order of DifficultLevel.
    std::array<Button*, 3> _listBtnLevel{&Bind<Button>("btnLevelNormal"), &Bind<Button>("btnLevelHard"),
                                         &Bind<Button>("btnLevelHardest")};
};

}
