#include "Tutorial/TutBoosterJumpCtrl.h"

#include "Engine/Tween/Tweens.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Tutorial {

namespace {

constexpr float FadeTime = 0.25f;
// The ring round the taught seat, in cells of the board.
constexpr float SeatRingCells = 1.6f;

const SeatObjectCtrl* TaughtSeat()
{
    const int32_t wanted = TutorialManager::Instance()->configModel.tutBoosterJumpSeatIndex;
    for (const SeatObjectCtrl* seat : GameplayController::Instance()->listSeatObj) {
        if (seat->configModel.index == wanted)
            return seat;
    }
    return nullptr;
}

// The head of the first gate that still has people waiting: the one a jump would send.
const UserObjectCtrl* NextJumper()
{
    const GameplayController& level = *GameplayController::Instance();
    for (int32_t gate = 0; gate < GameplayController::GateCount; ++gate) {
        const auto& queue = level.listUserInGate[static_cast<size_t>(gate)];
        const int32_t head = level.listNextUserInGateIndex[static_cast<size_t>(gate)];
        if (std::cmp_less(head, queue.size()))
            return queue[static_cast<size_t>(head)];
    }
    return nullptr;
}

}

TutBoosterJumpCtrl::TutBoosterJumpCtrl(Object& object)
    : TutBoosterCtrl(object, BoosterIndex::Jump)
{
    _instance = this;
}

void TutBoosterJumpCtrl::Open()
{
    handTutChoiceSeat.SetActive(false);
    TutBoosterCtrl::Open();
}

bool TutBoosterJumpCtrl::TaughtSeatIsFree()
{
    const SeatObjectCtrl* seat = TaughtSeat();
    const UserObjectCtrl* user = NextJumper();
    if (!seat || !user)
        return false;
    const auto first = seat->listSlot.find(0);
    if (first == seat->listSlot.end() || first->second != SeatObjectCtrl::SlotFree)
        return false;
    const ObjectType wanted = user->configModel.type;
    const ObjectType type = seat->configModel.type;
    return type == wanted || (wanted == ObjectType::Cyan && type == ObjectType::Gray);
}

bool TutBoosterJumpCtrl::KeepsPressFromBoard(const Widget& hit) const
{
    return &hit != &dimAll || popupNewBooster.GetObject().IsActiveSelf();
}

void TutBoosterJumpCtrl::UseBooster()
{
    GameUIGameplayCtrl::Instance()->UseBooster(booster);
    // No jump without stock or while the button is blocked: the button stays until one is armed.
    if (GameplayController::Instance()->OnTriggerBoosterJump())
        ShowSeatStep();
}

void TutBoosterJumpCtrl::ShowSeatStep()
{
    _pointsAtSeat = true;
    btnBooster.SetActive(false);
    noteBooster.SetActive(false);
    // The dim goes, and with it what would keep the press from the seat.
    if (Widget* backdrop = popupCtrl.bgAlpha)
        FadeTo(*backdrop, 0, FadeTime).OnComplete([backdrop] { backdrop->GetObject().SetActive(false); });
    handTutChoiceSeat.SetActive(true);
    noteSeat.SetActive(true);
    const Vec3 seat = GameplayController::Instance()->GetSeatForTutJump();
    handTutChoiceSeat.SetWorldPosition(CanvasPointOf(seat));
    // A cell of the board is one unit of its world; the ring takes its size from how large a cell is seen.
    const float cell = glm::distance(CanvasPointOf(seat), CanvasPointOf(seat + Vec3(1, 0, 0)));
    LightOnWorld(
        [] {
            const GameplayController* level = GameplayController::Instance();
            return level ? level->GetSeatForTutJump() : Vec3(0);
        },
        SeatRingCells * cell);
}

// A jump taken back with the level's own button brings the lit button back.
void TutBoosterJumpCtrl::ShowButtonStep()
{
    _pointsAtSeat = false;
    handTutChoiceSeat.SetActive(false);
    noteSeat.SetActive(false);
    btnBooster.SetActive(true);
    noteBooster.SetActive(true);
    if (const Object* real = RealButton())
        LightOn(*real->Get<Widget>());
    if (Widget* backdrop = popupCtrl.bgAlpha) {
        KillTweens(backdrop->GetObject());
        backdrop->GetObject().SetActive(true);
        FadeTo(*backdrop, 1, FadeTime);
    }
}

void TutBoosterJumpCtrl::OnUpdate(float deltaTime)
{
    TutBoosterCtrl::OnUpdate(deltaTime);
    if (popupCtrl.OnAction())
        return;
    // A seat that is not there, taken already or of another colour could never end the lesson.
    if (!TaughtSeatIsFree()) {
        CompleteTut();
        return;
    }
    if (!_pointsAtSeat)
        return;
    if (!GameplayController::Instance()->OnTriggerBoosterJump())
        return ShowButtonStep();
    handTutChoiceSeat.SetWorldPosition(CanvasPointOf(GameplayController::Instance()->GetSeatForTutJump()));
}

void TutBoosterJumpCtrl::CompleteTut()
{
    ShowRemoveAds(true);
    popupCtrl.CloseImmediate();
}

}
