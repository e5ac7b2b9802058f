#include "Gameplay/Element/CinemaInGameCtrl.h"

#include "Engine/Render/StaticBatch.h"
#include "Engine/Tween/Tweens.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

void MoveLocal(Object& object, Vec3 position, float time)
{
    KillTweens(object);
    if (time <= 0)
        object.position = position;
    else
        MoveLocalTo(object, position, time);
}

}

void CinemaInGameCtrl::SetGroundObject(Object& conner0, Object& conner1, Object& conner2, Object& conner3,
                                       Object& plane, Object& deco0, Object& deco1, Object& deco2)
{
    _conner0 = conner0;
    _conner1 = conner1;
    _conner2 = conner2;
    _conner3 = conner3;
    _deco0 = deco0;
    _deco1 = deco1;
    _deco2 = deco2;
    plane.position = planePos.position;
    StaticBatch::Combine(objStaticBatching);
}

void CinemaInGameCtrl::UpdateObjPos(int32_t mapSizeW, int32_t mapSizeH, float time)
{
    const float halfW = static_cast<float>(mapSizeW) / 2;
    const float halfH = static_cast<float>(mapSizeH) / 2;
    MoveLocal(mainObj, {mainObj.position.x, mainObj.position.y, halfH}, time);
    const std::pair<Handle<Object>, Vec3> corners[] = {
        {_conner0, {-halfW, 0, halfH}},  {_conner1, {halfW, 0, halfH}}, {_conner2, {halfW, 0, -halfH}},
        {_conner3, {-halfW, 0, -halfH}}, {_deco1, {halfW, 0, -halfH}},  {_deco2, {halfW, 0, -halfH}},
    };
    for (const auto& [piece, position] : corners) {
        if (piece)
            MoveLocal(*piece, position, time);
    }
    if (_deco0)
        MoveLocal(*_deco0, {-halfW, _deco0->position.y, _deco0->position.z}, time);
    StartRoutine(IEMergeAfter(time));
}

// The decorations are still again once they have moved.
Routine CinemaInGameCtrl::IEMergeAfter(float time)
{
    if (time > 0)
        co_await WaitSeconds(time);
    for (const Handle<Object>& deco : {_deco0, _deco1, _deco2}) {
        if (deco)
            StaticBatch::Combine(*deco);
    }
}

void CinemaInGameCtrl::SetAnimWin()
{
    for (Animator* animator : listAnim)
        animator->SetTrigger("win");
}

}
