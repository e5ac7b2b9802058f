#pragma once

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Engine/UI/Slider.h"
#include "Features/Roulette/RouletteManager.h"
#include "GameUI/Common/RewardItemUICtrl.h"

#include <array>

namespace YmoGames::Mivora::inline Roulette {

// The daily roulette: the wheel of prizes, one spin button that takes a free spin, else a bonus spin, else an ad
// spin, and the campaign wins that count towards bonus spins. The prize is paid, and the spin taken, once the wheel
// has stopped on it.
class PopupRouletteCtrl final : public Popup {
public:
    static constexpr float SpinTime = 6;
    // Whole turns before the wheel settles.
    static constexpr float SpinTurns = 10;
    static constexpr float TicketStagger = 0.25f;

    using Popup::Popup;

    void Open();
    void Spin();
    void ClaimBonusTicket();
    void Close();

    // Where the wheel stands, in degrees, and which slot is under the pointer.
    float WheelAngle() const { return _wheel.rotation.z; }
    size_t SlotUnderPointer() const;

private:
    void UpdateUIData();
    void ShowPrizes();
    void UpdateNextFreeTime();
    void RunSpin(SpinKind kind, size_t slot, RewardItemDbModel prize, LocalDay startedOn);
    void EndSpin(SpinKind kind, LocalDay startedOn, const RewardItemDbModel& prize);
    Routine IEShowWin(Object& slot);

    LocalizationTextItemUICtrl& _txtTapClose = Bind<LocalizationTextItemUICtrl>("txtTapClose");
    Object& _wheel = Bind("wheel");
    std::array<RewardItemUICtrl*, RouletteCfModel::WheelSlots> _listRwItems{
        &Bind<RewardItemUICtrl>("slot0"), &Bind<RewardItemUICtrl>("slot1"), &Bind<RewardItemUICtrl>("slot2"),
        &Bind<RewardItemUICtrl>("slot3"), &Bind<RewardItemUICtrl>("slot4"), &Bind<RewardItemUICtrl>("slot5"),
        &Bind<RewardItemUICtrl>("slot6"), &Bind<RewardItemUICtrl>("slot7")};
    Object& _objFreeSpin = Bind("objFreeSpin");
    Object& _objBonusSpin = Bind("objBonusSpin");
    Object& _objAdSpin = Bind("objAdSpin");
    Text& _txtBonusSpin = Bind<Text>("txtBonusSpin");
    Text& _txtAdRemain = Bind<Text>("txtAdRemain");
    Object& _btnSpinActive = Bind("btnSpinActive");
    Object& _objNoSpin = Bind("objNoSpin");
    Object& _objTurning = Bind("objTurning");
    LocalizationTextItemUICtrl& _txtNextFreeSpin = Bind<LocalizationTextItemUICtrl>("txtNextFreeSpin");
    Slider& _sliderBonusSpinCounter = Bind<Slider>("sliderBonusSpinCounter");
    LocalizationTextItemUICtrl& _txtBonusSpinDes = Bind<LocalizationTextItemUICtrl>("txtBonusSpinDes");
    Text& _txtBonusSpinCounter = Bind<Text>("txtBonusSpinCounter");
    Object& _btnClaimBonusSpin = Bind("btnClaimBonusSpin");
    Text& _txtNumbBonusSpin = Bind<Text>("txtNumbBonusSpin");

    // The wheel is turning.
    bool _onAction = false;
    // Bonus spins still in the air.
    int32_t _ticketDrop = 0;
};

}
