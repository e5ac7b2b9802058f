#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Features/BattlePass/BattlePassLevelUICtrl.h"

namespace YmoGames::Mivora::inline BattlePass {

// The pass of the month: a row for each step with its free and pass rewards, the step under way with its points, the
// season's time, the gold bank, and the buttons that close an ended season in their order: Claim All, the bank, then
// Finish, which begins the new season in place.
class PopupBattlePassCtrl final : public Singleton<PopupBattlePassCtrl, Popup> {
public:
    using Singleton::Singleton;

    // The callback runs once the popup has settled.
    void Open(Action openCallback = {});

    void ClaimAllReward();
    void ClaimBonusBank();
    void FinishSeason();
    void ShowInfoDes();

private:
    void OnCreate() override;
    void UpdateUIData();
    void UpdateUITime();
    void MoveViewToCurLevel(int32_t itemIndex, Action callback);
    Routine IELayTrack();
    Routine IEGlide(float offset, Action callback);
    Routine IEFinishSeason();
    void DropBankGold(int32_t gold) const;

    LocalizationTextItemUICtrl& _txtTime = Bind<LocalizationTextItemUICtrl>("txtTime");
    Object& _btnBuyPass = Bind("btnBuyPass");
    Object& _objPassActive = Bind("objPassActive");
    Text& _txtLevel = Bind<Text>("txtLevel");
    Text& _txtPoint = Bind<Text>("txtPoint");
    Slider& _sliderPoint = Bind<Slider>("sliderPoint");
    Slider& _sliderLevelProgress = Bind<Slider>("sliderLevelProgress");
    CellList<BattlePassLevelUICtrl> _listLevelUI{Bind<BattlePassLevelUICtrl>("level")};
    Widget& _listLevelUILayout = Bind<Widget>("listLevelUILayout");
    ScrollView& _levelViewLayout = Bind<ScrollView>("levelViewLayout");
    Object& _objBonusBank = Bind("objBonusBank");
    Slider& _sliderBonusBankCounter = Bind<Slider>("sliderBonusBankCounter");
    Text& _txtBonusBankCounter = Bind<Text>("txtBonusBankCounter");
    Object& _objBonusBankEndSeason = Bind("objBonusBankEndSeason");
    const Object& _goldBankDropPos1 = Bind("goldBankDropPos1");
    const Object& _goldBankDropPos2 = Bind("goldBankDropPos2");
    Object& _btnClaimAll = Bind("btnClaimAll");
    Object& _btnClaimBank = Bind("btnClaimBank");
    Object& _btnFinish = Bind("btnFinish");
    Object& _txtTapClose = Bind("txtTapClose");
    int _callbackData = -1;
    int _callbackTime = -1;
};

}
