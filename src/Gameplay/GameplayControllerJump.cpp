#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Gameplay/Effects/GameplayEffects.h"
#include "Gameplay/Element/MapPosCtrl.h"
#include "Gameplay/Element/SeatObjectCtrl.h"
#include "Gameplay/Element/UserObjectCtrl.h"
#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

// The flight: across the board in one second, up for three quarters of it and down in the last.
constexpr float FlightTime = 1;
constexpr float RiseTime = 0.75f;
constexpr float FlightHeight = 5;
constexpr float FlightSwell = 0.35f;
constexpr float SitDownTime = 0.5f;
constexpr float SettleTime = 0.1f;

float FlightHeightAt(float time)
{
    if (time < RiseTime)
        return FlightHeight * ApplyEase(Ease::OutQuad, time / RiseTime);
    return FlightHeight * (1 - ApplyEase(Ease::InQuad, (time - RiseTime) / (FlightTime - RiseTime)));
}

// Moves the person through the arc, keeping to the world even though it is already a child of its seat.
void FlyTo(UserObjectCtrl& user, Vec3 landing)
{
    Object& object = user.GetObject();
    auto step = [&object, landing, start = std::optional<Vec3>(), size = object.scale](float share) mutable {
        if (!start)
            start = object.WorldPosition();
        const float time = share * FlightTime;
        Vec3 world = glm::mix(*start, landing, ApplyEase(Ease::OutQuad, share));
        world.y = landing.y + FlightHeightAt(time);
        object.SetWorldPosition(world);
        // Seen from above, a person high in the air looks nearer and larger.
        object.scale = size * (1 + FlightSwell * FlightHeightAt(time) / FlightHeight);
    };
    object.GetScene().GetRuntime().tweens.Start(object, FlightTime, std::move(step)).SetEase(Ease::Linear);
}

}

// A person leaves the queue over everybody's heads and drops straight into the seat, paying at the booth on the way.
Routine GameplayController::IEBoosterJumpUserToSeat(Handle<UserObjectCtrl> user, Handle<SeatObjectCtrl> seat,
                                                    int32_t slot)
{
    // A guest still stepping up the queue finishes the step first, so that only one motion moves them at a time.
    while (user && user->onActionMove)
        co_await WaitEndOfFrame();
    if (!user || !seat)
        co_return;
    const int32_t index = user->configModel.index;
    const int32_t cell = SeatCell(*seat, slot);
    user->ShowColor();
    user->dataModel.pos = cell;
    Object& userObject = user->GetObject();
    const Vec3 start = userObject.WorldPosition();
    userObject.SetParent(seat->GetObject());
    userObject.SetWorldPosition(start);
    seat->listSlot[slot] = index;
    seat->onAction[slot] = true;
    CollectTicket(user->configModel.gate);
    co_await WaitEndOfFrame();

    StartCheckUserMatchSeat();
    co_await WaitEndOfFrame();
    if (!user || !seat)
        co_return;

    const Vec3 landing = listMapPos[static_cast<size_t>(cell)]->GetObject().WorldPosition() + Vec3(0, SeatedHeight, 0);
    user->PlayAnimWalking();
    FaceTowards(userObject, landing);
    FlyTo(*user, landing);
    GameplayEffects::ShowJumpTrail(GetObject(), userObject, FlightTime);
    co_await WaitSeconds(RiseTime);
    if (!user || !seat)
        co_return;

    user->PlayAnimSitting();
    user->humanAnimObj.rotation = seat->rgbObj.rotation;
    userObject.rotation = Vec3(0);
    co_await WaitSeconds(FlightTime - RiseTime);
    if (!user || !seat)
        co_return;
    GameplayEffects::ShowJumpLanding(GetObject(), landing);
    DeviceManager::Instance()->PlaySound(AudioId::HumanSit);
    DeviceManager::Instance()->TriggerMediumVibrate();
    co_await WaitSeconds(SitDownTime - (FlightTime - RiseTime));
    if (!user || !seat)
        co_return;

    KillTweens(userObject);
    userObject.SetWorldPosition(landing);
    co_await WaitSeconds(SettleTime);
    if (!user || !seat)
        co_return;

    _listUserMoving.erase(index);
    user->endActionMove = true;
    seat->onAction[slot] = false;
    CheckWinGame();
}

}
