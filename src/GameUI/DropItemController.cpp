/*
 * Animates reward icons from pooled objects and pays each caller's callback on landing. Owe files
 * a callback under a number, the flight carries only that number, and Pay removes the entry before
 * running it. That lets PayAll settle early without the later landing paying twice.
 */
#include "GameUI/DropItemController.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PictureLibrary.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

constexpr float GrowTime = 0.5f;
constexpr float FlightTime = 1;
// The sound comes this long before the landing, when the icon already looks as if it were there.
constexpr float SoundLead = 0.25f;
constexpr float ShrinkTime = 0.25f;
constexpr float BagSlideTime = 0.25f;

}

void DropItemController::DropItem(std::string_view icon, Vec3 srcPos, Vec3 dstPos, AudioId sound, float delay,
                                  Action callback)
{
    // Owe runs before the routine starts, so IsFlying already counts a flight that is still
    // waiting out its delay.
    StartRoutine(
        IEFly({&GetRuntime().assets.Pictures().Get(icon), srcPos, dstPos, sound, delay, Owe(std::move(callback))}));
}

void DropItemController::DropItem(std::string_view icon, Vec3 dstPos, AudioId sound, float delay, Action callback)
{
    Random& random = GetRuntime().cosmeticRandom;
    const Vec3 corner = _initPos0.WorldPosition();
    const Vec3 opposite = _initPos1.WorldPosition();
    const Vec3 start{random.Range(corner.x, opposite.x), random.Range(corner.y, opposite.y), 0};
    DropItem(icon, start, dstPos, sound, delay, std::move(callback));
}

void DropItemController::DropItemToDst(std::string_view icon, Vec3 dstPos, AudioId sound, int numb,
                                       const Action& callback)
{
    // A count of 0 still sends one icon, since the callback needs one to carry it; 20 sends 9.
    const int count = std::clamp(numb, 1, MostInBurst);
    // Flights last equally long, so the icon with the longest delay lands last and takes the
    // callback. For nine icons that delay is 0.8 seconds.
    for (int i = 0; i < count; ++i)
        DropItem(icon, dstPos, sound, Stagger * i, i + 1 == count ? callback : Action());
}

void DropItemController::DropItemToBag(std::string_view icon, AudioId sound, int numb, Action callback)
{
    Object& bag = _dstPosBagPool.Take();
    bag.SetWorldPosition(_dstPosBagInactive.WorldPosition());
    MoveTo(bag, _dstPosBagActive.WorldPosition(), BagSlideTime);

    // The caller's callback is owed from the start, not from the landing, so PayAll can pay it
    // while the icons are still flying. The Pay after the bag's exit then finds nothing.
    DropItemToDst(icon, _dstPosBagActive.WorldPosition(), sound, numb,
                  [this, &bag, payment = Owe(std::move(callback))] {
                      MoveTo(bag, _dstPosBagInactive.WorldPosition(), BagSlideTime).OnComplete([this, &bag, payment] {
                          _dstPosBagPool.Return(bag);
                          Pay(payment);
                      });
                  });
}

void DropItemController::DropTicketInGame(Vec3 srcPos, Vec3 dstPos, Action callback)
{
    // Without a main camera the point cannot be converted, and the ticket starts from the drop
    // area.
    const Camera* camera = Camera::Main(GetRuntime().scene);
    const Vec3 start =
        camera ? Vec3(GetRuntime().canvas.ToCanvas(camera->WorldToScreenPoint(srcPos)), 0) : dropArea.WorldPosition();
    // The configuration must have an entry for tickets, as the result is used without a check.
    const std::string& icon = GameManager::Instance()->configModel.GetRewardItemConfig(ItemType::Ticket)->icon;
    DropItem(icon, start, dstPos, AudioId::HeartDrop, 0, std::move(callback));
}

// A payment may start further flights, which are paid in their turn.
void DropItemController::PayAll()
{
    // Looks up the first entry afresh each time, because a callback may add or remove entries.
    while (!_owed.empty())
        Pay(_owed.begin()->first);
}

// The flight is taken by value, so the routine keeps its own copy across the waits. Payment falls
// 1.5 seconds after the delay, and the icon goes back to the pool 0.25 seconds later.
Routine DropItemController::IEFly(Flight flight)
{
    Object& icon = _dropItemPool.Take();
    icon.Get<Image>()->picture = flight.icon;
    icon.SetWorldPosition(flight.from);
    // Keeps the icon invisible while it waits for its turn in a burst.
    icon.scale = Vec3(0);
    if (flight.delay > 0)
        co_await WaitSeconds(flight.delay);

    ScaleTo(icon, 1, GrowTime);
    co_await WaitSeconds(GrowTime);
    MoveTo(icon, flight.to, FlightTime);
    co_await WaitSeconds(FlightTime - SoundLead);
    DeviceManager::Instance()->PlaySound(flight.sound);
    co_await WaitSeconds(SoundLead);

    Pay(flight.payment);
    ScaleTo(icon, 0, ShrinkTime);
    co_await WaitSeconds(ShrinkTime);
    _dropItemPool.Return(icon);
}

// An empty callback gets a number too but no entry, so paying it does nothing.
int DropItemController::Owe(Action callback)
{
    if (callback)
        _owed.emplace(_nextPayment, std::move(callback));
    return _nextPayment++;
}

void DropItemController::Pay(int payment)
{
    if (const auto owed = _owed.extract(payment))
        owed.mapped()();
}

}
