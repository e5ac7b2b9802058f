#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Runtime.h"
#include "GameUI/GameUIController.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/Effects/GameplayEffects.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

constexpr float FlourishTime = 0.7f;
constexpr float AfterBonusTime = 0.5f;
constexpr float JumpInterval = 0.1f;
constexpr float JumpSettleTime = 1.2f;
// Taken from one queue at the most, before the next queue is looked at.
constexpr int32_t JumpPerGate = 3;

bool HasFreeSlot(const SeatObjectCtrl& seat)
{
    return std::ranges::any_of(seat.listSlot, [](const auto& slot) { return slot.second == SeatObjectCtrl::SlotFree; });
}

}

// The level's extras are played out one after the other once the board stands, before the player may move.
Routine GameplayController::CheckAndTriggerBoosterPreStart()
{
    const GameplayManager& progress = *GameplayManager::Instance();
    const GameplayCfModel& config = progress.configModel;
    const int32_t unlockWinStreak = TutorialManager::Instance()->configModel.levelUnlockWinStreak;
    const bool hasWinStreakBonus = _gameplayMode == GameplayMode::Campaign && config.winStreakMode == 1
                                && progress.dataModel.winStreakTimePoint >= config.winStreakTimeLevel[0]
                                && progress.dataModel.levelSelected >= unlockWinStreak - 1;
    const auto isPicked = [this](BoosterPreIndex index) { return _dictBoosterPreSelected[IndexOf(index)]; };
    const std::pair<bool, Routine (GameplayController::*)()> steps[] = {
        {hasWinStreakBonus, &GameplayController::IETriggerWinStreakBonusTime},
        {isPicked(BoosterPreIndex::X2Ticket), &GameplayController::IETriggerBoosterPreX2Ticket},
        {isPicked(BoosterPreIndex::Time), &GameplayController::IETriggerBoosterPreTime},
        {isPicked(BoosterPreIndex::Jump), &GameplayController::IETriggerBoosterPreJump},
    };
    for (const auto& [applies, step] : steps) {
        _onTriggerBoosterPre = false;
        if (!applies)
            continue;
        _onTriggerBoosterPre = true;
        StartBoardRoutine((this->*step)());
        co_await WaitUntil([this] { return !_onTriggerBoosterPre; });
    }

    StartCheckUserMatchSeat();
    co_await WaitEndOfFrame();
    GameUIGameplayCtrl::Instance()->maskBlockAction.SetActive(false);
    // The remove-ads button would sit on top of a tutorial's pointing hand.
    const bool startsTutorial =
        _gameplayMode == GameplayMode::Campaign && TutorialController::Instance()->CheckAndPlayTutInGame();
    GameUIController::Instance()->btnRemoveADs.SetActive(!startsTutorial);
}

Routine GameplayController::IETriggerWinStreakBonusTime()
{
    const GameplayManager& progress = *GameplayManager::Instance();
    const GameplayCfModel& config = progress.configModel;
    const int32_t points = progress.dataModel.winStreakTimePoint;
    const size_t tier = points < config.winStreakTimeLevel[1] ? 0 : points < config.winStreakTimeLevel[2] ? 1 : 2;
    co_await IEAddStartTime(GameUIGameplayCtrl::Instance()->animWinStreakTime, config.winStreakTimeValue[tier],
                            BoosterFlourish::WinStreak);
    _onTriggerBoosterPre = false;
}

Routine GameplayController::IETriggerBoosterPreTime()
{
    co_await IEAddStartTime(GameUIGameplayCtrl::Instance()->animBoosterPreTime,
                            GameplayManager::Instance()->configModel.boosterPreTimeValue, BoosterFlourish::Time);
    _onTriggerBoosterPre = false;
}

// The flourish flies to the clock; as it lands the seconds are added.
Routine GameplayController::IEAddStartTime(Animator& animation, int32_t seconds, BoosterFlourish flourish)
{
    animation.SetTrigger("play");
    GameplayEffects::ShowBoosterFlourish(flourish, seconds);
    co_await WaitSeconds(FlourishTime);
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    _timeLeft += seconds;
    ShowTimeAdded();
    co_await WaitSeconds(AfterBonusTime);
}

Routine GameplayController::IETriggerBoosterPreX2Ticket()
{
    GameUIGameplayCtrl& display = *GameUIGameplayCtrl::Instance();
    display.animBoosterPreX2Ticket.SetTrigger("play");
    GameplayEffects::ShowBoosterFlourish(BoosterFlourish::X2Ticket, 2);
    co_await WaitSeconds(FlourishTime);
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    if (_dictBoosterPreSelected[IndexOf(BoosterPreIndex::X2Ticket)])
        display.tagX2Ticket.SetActive(true);
    co_await WaitSeconds(AfterBonusTime);
    _onTriggerBoosterPre = false;
}

// Up to three people from each queue in turn fly to random free seats of their colour, until the number is reached.
// Somebody for whom no seat is free stays at the head of the queue, and so does everybody behind them. Everybody is
// taken from the queues before the first flies: a landing sets the queues moving up, and a guest taken after that
// would be taken in the middle of a step.
Routine GameplayController::IETriggerBoosterPreJump()
{
    const int32_t wanted = GameplayManager::Instance()->configModel.boosterPreJumpValue;
    GameplayEffects::ShowBoosterFlourish(BoosterFlourish::Jump, wanted);
    struct Jump {
        Handle<UserObjectCtrl> user;
        Handle<SeatObjectCtrl> seat;
        int32_t slot;
    };
    std::vector<Jump> jumps;
    for (int32_t gate = 0; gate < GateCount && std::cmp_less(jumps.size(), wanted); ++gate) {
        const auto& queue = listUserInGate[static_cast<size_t>(gate)];
        int32_t& head = listNextUserInGateIndex[static_cast<size_t>(gate)];
        for (int32_t taken = 0; taken < JumpPerGate && std::cmp_less(head, queue.size()); ++taken) {
            UserObjectCtrl& user = *queue[static_cast<size_t>(head)];
            const auto target = PickJumpSeat(user);
            if (!target)
                break;
            auto [seat, slot] = *target;
            ++head;
            SendToSeat(user, *seat, slot);
            jumps.push_back({user, *seat, slot});
        }
    }
    for (const Jump& jump : jumps) {
        StartBoardRoutine(IEBoosterJumpUserToSeat(jump.user, jump.seat, jump.slot));
        co_await WaitSeconds(JumpInterval);
    }
    co_await WaitSeconds(JumpSettleTime);
    _onTriggerBoosterPre = false;
}

// A random block of the person's colour with a free seat, and a random free seat in it.
std::optional<std::pair<SeatObjectCtrl*, int32_t>> GameplayController::PickJumpSeat(const UserObjectCtrl& user)
{
    std::vector<SeatObjectCtrl*> candidates;
    for (SeatObjectCtrl* seat : listSeatObj) {
        if (Fits(user, *seat) && HasFreeSlot(*seat))
            candidates.push_back(seat);
    }
    if (candidates.empty())
        return std::nullopt;
    Random& random = GetRuntime().random;
    SeatObjectCtrl* seat = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    const int32_t width = seat->configModel.sizeW;
    int32_t slot = random.Range(0, width);
    while (seat->listSlot[slot] != SeatObjectCtrl::SlotFree)
        slot = random.Range(0, width);
    return std::pair{seat, slot};
}

}
