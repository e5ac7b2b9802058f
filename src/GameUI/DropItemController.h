#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Device/AudioCfModel.h"
#include "Engine/Render/Picture.h"
#include "GameUI/Common/ObjectPool.h"

namespace YmoGames::Mivora::inline GameUI {

// Flies reward icons to a counter, or into a bag when there is none, and tells the caller of each landing. A callback
// runs exactly once, whatever has become of the screen that asked. Positions are on the canvas.
class DropItemController final : public Singleton<DropItemController> {
public:
    // Seconds between the icons of a burst, and the most that one has.
    static constexpr float Stagger = 0.1f;
    static constexpr int MostInBurst = 9;

    using Singleton::Singleton;

    const Object& dropArea = Bind("dropArea");

    void DropItem(std::string_view icon, Vec3 srcPos, Vec3 dstPos, AudioId sound, float delay, Action callback);
    // From a random point.
    void DropItem(std::string_view icon, Vec3 dstPos, AudioId sound, float delay, Action callback);

    // The callback runs when the last icon has landed.
    void DropItemToDst(std::string_view icon, Vec3 dstPos, AudioId sound, int numb, const Action& callback);
    // The callback runs when the bag has left again.
    void DropItemToBag(std::string_view icon, AudioId sound, int numb, Action callback = {});
    // From a point of the world.
    void DropTicketInGame(Vec3 srcPos, Vec3 dstPos, Action callback);

    // Runs the callbacks of everything in the air now. The icons fly on.
    void PayAll();
    // Whether anything is still in the air and unpaid.
    bool IsFlying() const { return !_owed.empty(); }

private:
    struct Flight {
        const Picture* icon;
        Vec3 from;
        Vec3 to;
        AudioId sound;
        float delay;
        int payment;
    };

    Routine IEFly(Flight flight);
    int Owe(Action callback);
    void Pay(int payment);

    const Object& _initPos0 = Bind("initPos0");
    const Object& _initPos1 = Bind("initPos1");
    const Object& _dstPosBagActive = Bind("dstPosBagActive");
    const Object& _dstPosBagInactive = Bind("dstPosBagInactive");
    ObjectPool _dropItemPool{Bind("dropItem")};
    ObjectPool _dstPosBagPool{Bind("dstPosBag")};

    std::map<int, Action> _owed;
    int _nextPayment = 0;
};

}
