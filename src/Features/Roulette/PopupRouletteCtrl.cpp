#include "Features/Roulette/PopupRouletteCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Roulette/RoulettePrizeRule.h"
#include "GameUI/DropItemController.h"
#include "Gameplay/GameplayManager.h"

#include <cmath>

namespace YmoGames::Mivora::inline Roulette {

namespace {

constexpr float SlotAngle = 360.f / RouletteCfModel::WheelSlots;

float Turn(float degrees)
{
    const float rest = std::fmod(degrees, 360.f);
    return rest < 0 ? rest + 360 : rest;
}

// Quick to start and slow to settle, so that the last slots creep past the pointer.
float WheelEase(float share)
{
    const float left = 1 - share;
    return 1 - left * left * left * left;
}

// The pegs stand between the slots; the pointer clicks over one each time the wheel turns past it.
int PegsPassed(float degrees)
{
    return static_cast<int>(std::floor((degrees + SlotAngle / 2) / SlotAngle));
}

// A wheel at full speed buzzes rather than clicks.
constexpr float TickGap = 0.045f;

RouletteManager& Roulette()
{
    return *RouletteManager::Instance();
}

}

void PopupRouletteCtrl::Open()
{
    _onAction = false;
    _ticketDrop = 0;
    ShowPrizes();
    Roulette().AddCallbackData(*this, [this] { UpdateUIData(); });

    for (const std::string_view face : {"objFreeSpin", "objBonusSpin", "objAdSpin"})
        OnTap(face, [this] { Spin(); });
    OnTap("btnClaimBonusSpin", [this] { ClaimBonusTicket(); });
    OnTap("btnClose", [this] { Close(); });
    OnTap("btnTapClose", [this] { Close(); });
    StartRoutine([](PopupRouletteCtrl& popup) -> Routine {
        while (true) {
            popup.UpdateNextFreeTime();
            co_await WaitSeconds(1);
        }
    }(*this));
    popupCtrl.OpenScale();
}

size_t PopupRouletteCtrl::SlotUnderPointer() const
{
    return static_cast<size_t>(std::lround(Turn(WheelAngle()) / SlotAngle)) % RouletteCfModel::WheelSlots;
}

// The slots show the prizes as they are now, which remote values may have changed; never while the wheel turns,
// so that it stops on the prize that it shows.
void PopupRouletteCtrl::ShowPrizes()
{
    const RouletteCfModel& config = Roulette().configModel;
    for (size_t slot = 0; slot < _listRwItems.size(); ++slot)
        _listRwItems[slot]->SetData(config.listRouletteItem[slot].rwItem);
    _sliderBonusSpinCounter.SetRange(0, static_cast<float>(config.numbLevelBonusSpin));
    _txtBonusSpinDes.UpdateTextLanguage({fmt::format("{0}", config.numbLevelBonusSpin)});
}

void PopupRouletteCtrl::UpdateUIData()
{
    const RouletteManager& roulette = Roulette();
    const RouletteDbModel& data = roulette.dataModel;
    const int32_t ads = roulette.configModel.numbSpinADsOneDay;
    const int32_t goal = roulette.configModel.numbLevelBonusSpin;
    if (!_onAction)
        ShowPrizes();

    const std::optional<SpinKind> next = roulette.NextSpin();
    _objFreeSpin.SetActive(next == SpinKind::Free);
    _objBonusSpin.SetActive(next == SpinKind::Bonus);
    _objAdSpin.SetActive(next != SpinKind::Free && next != SpinKind::Bonus);
    _txtBonusSpin.SetText(fmt::format("x{}", data.spinBonus));
    _txtAdRemain.SetText(roulette.configModel.AdSpinsAreEndless()
                             ? LocalizationManager::Instance()->GetTextByLanguage(TextKey::UI_ADsFreeLabel)
                             : fmt::format("{}/{}", std::clamp(ads - data.spinToday, 0, ads), ads));
    _btnSpinActive.SetActive(!_onAction && next.has_value());
    _objNoSpin.SetActive(!_onAction && !next);
    _objTurning.SetActive(_onAction);
    UpdateNextFreeTime();

    _sliderBonusSpinCounter.SetValue(static_cast<float>(std::min(data.spinBonusCounter, goal)));
    _txtBonusSpinCounter.SetText(fmt::format("{}/{}", data.spinBonusCounter, goal));
    _btnClaimBonusSpin.SetActive(roulette.BonusSpinsEarned() > 0);
    _txtNumbBonusSpin.SetText(fmt::format("x{}", roulette.BonusSpinsEarned()));
    // Closing waits for the wheel, so the hint waits too.
    _txtTapClose.GetObject().SetActive(!_btnClaimBonusSpin.IsActiveSelf() && !_onAction);
    _txtTapClose.UpdateTextLanguage();
}

// With every spin of the day taken, the player is told when the free one comes back.
void PopupRouletteCtrl::UpdateNextFreeTime()
{
    if (!_objNoSpin.IsActiveSelf())
        return;
    // The day's last second counts too: the spin comes back at midnight.
    const YmoUtils::LocalTime now = ToLocalTime(Now());
    const int64_t left = (YmoUtils::GetEndOfDayLocal(now) - now).count() + 1;
    _txtNextFreeSpin.UpdateTextLanguage({YmoUtils::FormatTimeCounterHourMinuteSecond(std::max<int64_t>(left, 0))});
}

// The prize is drawn before anything is spent, so that a wheel with nothing to win costs nothing, not even an ad.
void PopupRouletteCtrl::Spin()
{
    const std::optional<SpinKind> kind = Roulette().NextSpin();
    if (_onAction || !kind || !_btnSpinActive.IsActiveSelf())
        return;

    const int32_t levelHighest = GameplayManager::Instance()->dataModel.levelHighest;
    const std::vector<RouletteItemCfModel>& prizes = Roulette().configModel.listRouletteItem;
    const std::optional<size_t> slot = DrawPrize(
        prizes, [levelHighest](ItemType type) { return CanWinPrize(type, levelHighest); }, GetRuntime().random);
    if (!slot) {
        DeviceManager::Instance()->PlaySound(AudioId::Error);
        return;
    }

    const RewardItemDbModel prize = prizes[*slot].rwItem;
    const LocalDay today = Roulette().SpinDay();
    if (*kind != SpinKind::Ad)
        return RunSpin(*kind, *slot, prize, today);
    // An ad that is not watched to its end spins nothing; one that is spins, even when a new day began meanwhile.
    ADsManager::Instance()->ShowRewarded(AdsPos::roulette, [self = Handle(this), slot = *slot, prize, today] {
        if (self && !self->_onAction)
            self->RunSpin(SpinKind::Ad, slot, prize, today);
    });
}

// The prize and the spin are both booked when the wheel stops: a game ended during the turn has spent nothing.
void PopupRouletteCtrl::RunSpin(SpinKind kind, size_t slot, RewardItemDbModel prize, LocalDay startedOn)
{
    _onAction = true;
    UpdateUIData();
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
    DeviceManager::Instance()->PlaySound(AudioId::WheelSpin);

    // Always forwards, from wherever the last spin left it, by whole turns and the way on to the prize's slot.
    const float from = WheelAngle();
    const float to = from + SpinTurns * 360 + Turn(static_cast<float>(slot) * SlotAngle - from);
    auto turn = [this, from, to, pegs = PegsPassed(from), lastTick = -1.f](float share) mutable {
        _wheel.rotation.z = std::lerp(from, to, WheelEase(share));
        const float now = share * SpinTime;
        if (PegsPassed(WheelAngle()) == pegs || now - lastTick < TickGap)
            return;
        pegs = PegsPassed(WheelAngle());
        lastTick = now;
        DeviceManager::Instance()->PlaySound(AudioId::WheelTick);
    };
    GetRuntime()
        .tweens.Start(_wheel, SpinTime, std::move(turn))
        .SetEase(Ease::Linear)
        .OnComplete([self = Handle(this), kind, startedOn, prize] {
            if (self)
                self->EndSpin(kind, startedOn, prize);
        });
}

void PopupRouletteCtrl::EndSpin(SpinKind kind, LocalDay startedOn, const RewardItemDbModel& prize)
{
    _onAction = false;
    _wheel.rotation.z = Turn(WheelAngle());
    StartRoutine(IEShowWin(_listRwItems[SlotUnderPointer()]->GetObject()));
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    GameManager::Instance()->ClaimItem({prize}, CurrencyUsePos::roulette_spin);
    Roulette().BookSpin(kind, startedOn);
    // A spin that belonged to a day gone by books nothing, and a new day met the buttons hidden.
    UpdateUIData();
}

// The slot under the pointer jumps, so that the eye finds what was won.
Routine PopupRouletteCtrl::IEShowWin(Object& slot)
{
    constexpr float Swell = 0.18f;
    ScaleTo(slot, 1.35f, Swell).SetEase(Ease::OutBack);
    co_await WaitSeconds(Swell + 0.5f);
    ScaleTo(slot, 1, 0.3f);
}

// The counted wins are taken at once; each bonus spin is added as its ticket lands, or when the game ends first.
void PopupRouletteCtrl::ClaimBonusTicket()
{
    const int32_t earned = Roulette().ClaimBonusSpins();
    if (earned < 1)
        return;
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);

    const RewardItemCfModel* look = GameManager::Instance()->configModel.GetRewardItemConfig(ItemType::SpinTicket);
    const std::string icon = look ? look->icon : "wheel";
    const Vec3 from = _btnClaimBonusSpin.WorldPosition();
    const Vec3 to = _btnSpinActive.WorldPosition();
    for (int32_t ticket = 0; ticket < earned; ++ticket) {
        ++_ticketDrop;
        DropItemController::Instance()->DropItem(icon, from, to, AudioId::HeartDrop,
                                                 static_cast<float>(ticket) * TicketStagger, [self = Handle(this)] {
                                                     if (self)
                                                         --self->_ticketDrop;
                                                     Roulette().ChangeSpinBonus(1);
                                                 });
    }
}

void PopupRouletteCtrl::Close()
{
    if (popupCtrl.OnAction() || _onAction || _ticketDrop > 0)
        return;
    popupCtrl.CloseScale();
}

}
