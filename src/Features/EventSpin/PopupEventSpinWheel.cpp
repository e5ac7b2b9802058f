// The event wheel's popup: the turn of the wheel and the point track.
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Engine/Core/Error.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Features/EventSpin/EventSpinDraw.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/EventSpin/PopupEventSpinCtrl.h"
#include "Features/Shop/PackCells.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline EventSpin {

namespace {

constexpr float LongTurnTime = 6;
constexpr int LongTurns = 10;
constexpr float ShortTurnTime = 0.5f;
constexpr float TrackGlideTime = 0.5f;

EventSpinManager& Wheel()
{
    return *EventSpinManager::Instance();
}

}

void PopupEventSpinCtrl::InitSpinRewardTabSpin()
{
    _listSpinRwItem = CellsBelow<RewardItemUICtrl>(_spinWheelRoulette);
    for (const EventSpinItemCfModel& prize : Wheel().configModel.listSpinItem) {
        if (prize.index >= std::ssize(_listSpinRwItem))
            throw Error("the event wheel has {} slots, too few for prize {}", _listSpinRwItem.size(), prize.index);
        _listSpinRwItem[prize.index]->SetData(prize.rwItem);
    }
}

// The track scrolls to the first milestone still to claim, once its cells have their places.
Routine PopupEventSpinCtrl::InitRewardPointTabSpin()
{
    const auto& milestones = Wheel().configModel.listRewardByPoint;
    _sliderRewardPoint.SetRange(0, static_cast<float>(milestones.size()));
    _listRewardPoint.Show(milestones.size());
    const EventRewardPointItemCtrl* firstOpen = nullptr;
    for (const EventRewardByPointCfModel& milestone : milestones) {
        EventRewardPointItemCtrl& cell = _listRewardPoint[milestone.index];
        cell.UpdateUIData(&milestone);
        if (!firstOpen && !cell.IsClaimed())
            firstOpen = &cell;
    }
    UpdateSliderRewardPoint();
    co_await WaitEndOfFrame();

    ScrollView& strip = _listRewardPointFullLayout;
    if (firstOpen)
        strip.GlideTo(strip.OffsetOf(firstOpen->GetObject()) - strip.OffsetOf(_listRewardPoint[0].GetObject()),
                      TrackGlideTime);
    else if (!milestones.empty())
        strip.GlideTo(strip.MaxOffset(), TrackGlideTime);
    co_await WaitEndOfFrame();
    Wheel().AddCallbackRewardPoint(*this, [this] { UpdateRewardPointTabSpin(); });
}

// The milestones reached, and the share of the way to the next one.
void PopupEventSpinCtrl::UpdateSliderRewardPoint()
{
    const int32_t points = Wheel().dataModel.rewardPoint;
    float value = 0;
    int32_t previous = 0;
    for (const EventRewardByPointCfModel& milestone : Wheel().configModel.listRewardByPoint) {
        if (points >= milestone.point) {
            value += 1;
            previous = milestone.point;
            continue;
        }
        value += static_cast<float>(points - previous) / static_cast<float>(milestone.point - previous);
        break;
    }
    _sliderRewardPoint.SetValue(value);
}

void PopupEventSpinCtrl::SetSkipAnim()
{
    Wheel().ChangeSkipAnim();
    _tickSkipAnim.SetActive(Wheel().dataModel.skipAnim);
}

// The prize is drawn before the ticket is taken, so that a wheel with nothing to win costs nothing.
void PopupEventSpinCtrl::SpinRoulette()
{
    if (!_btnSpinTicketActive.IsActiveSelf() || _spinRouletteOnRunning)
        return;
    EventSpinManager& wheel = Wheel();
    const int32_t levelHighest = GameplayManager::Instance()->dataModel.levelHighest;
    const std::optional<size_t> drawn = DrawPrize(
        wheel.configModel.listSpinItem,
        [levelHighest](const RewardItemDbModel& prize) { return IsPrizeUnlocked(prize, levelHighest); },
        GetRuntime().random);
    if (!drawn || !wheel.SpendSpinTicket())
        return;

    const EventSpinItemCfModel& prize = wheel.configModel.listSpinItem[*drawn];
    _spinRouletteOnRunning = true;
    _pendingPrize = prize.rwItem;
    _btnSpinTicketActive.SetActive(false);
    _objNoTicket.SetActive(false);
    GameManager::Instance()->ClaimItem({{ItemType::EventSpinRewardPoint, 1}}, CurrencyUsePos::event_spin);
    DeviceManager::Instance()->PlaySound(AudioId::CardRegister);

    const bool isShort = _tickSkipAnim.IsActiveSelf();
    if (!isShort)
        DeviceManager::Instance()->PlaySound(AudioId::WheelSpin);
    const float stop = StopAngleFor(prize.index, isShort ? 1 : LongTurns);
    RotateTo(_spinWheelRoulette, Vec3(0, 0, stop), isShort ? ShortTurnTime : LongTurnTime).OnComplete([this] {
        SpinEndRotateCallback();
    });
}

// The wheel starts from where the last turn left it and goes round forward, however many turns it has made before.
float PopupEventSpinCtrl::StopAngleFor(int32_t slot, int fullTurns) const
{
    float& current = _spinWheelRoulette.rotation.z;
    current = std::fmod(current, 360.f);
    const float wanted = -_listSpinRwItem[slot]->GetObject().rotation.z;
    const float ahead = std::fmod(std::fmod(wanted - current, 360.f) + 360.f, 360.f);
    return current + static_cast<float>(fullTurns) * 360.f + ahead;
}

void PopupEventSpinCtrl::SpinEndRotateCallback()
{
    _spinRouletteOnRunning = false;
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    PayPrize(true);
    UpdateSpinTicketTabSpin();
}

void PopupEventSpinCtrl::PayPrize(bool showDrop)
{
    if (const std::optional<RewardItemDbModel> prize = std::exchange(_pendingPrize, std::nullopt))
        GameManager::Instance()->ClaimItem({*prize}, CurrencyUsePos::event_spin, showDrop);
}

// A game that may not come back, or a popup that goes, still pays the prize of a turn under way.
void PopupEventSpinCtrl::OnPause(bool paused)
{
    if (!paused || !_pendingPrize)
        return;
    PayPrize(false);
    GameManager::Instance()->Settle();
}

void PopupEventSpinCtrl::OnDestroy()
{
    PayPrize(false);
}

}
