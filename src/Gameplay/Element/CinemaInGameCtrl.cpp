/*
 * Fits the cinema's scenery to the board and to the views that film it. SetGroundObject hands over
 * the pieces and measures the two side decorations; UpdateObjPos places the pieces by the board's
 * size, and SetViewEdges supplies the edges of the views. The last two both end in
 * PlaceSideDecorations, which works from the remembered half sizes and edges, so either can change
 * without the other. Pieces not handed over yet are skipped.
 */
#include "Gameplay/Element/CinemaInGameCtrl.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/StaticBatch.h"
#include "Engine/Tween/Tweens.h"

#include <algorithm>

namespace YmoGames::Mivora::inline Gameplay {

namespace {

void MoveLocal(Object& object, Vec3 position, float time)
{
    // A move still running would go on pulling the object towards its old target, even after a
    // direct assignment.
    KillTweens(object);
    if (time <= 0)
        object.position = position;
    else
        MoveLocalTo(object, position, time);
}

void WidenReach(Vec2& reach, const Object& object, const Mat4& toRoot)
{
    if (const MeshRenderer* renderer = object.Get<MeshRenderer>(); renderer && renderer->mesh) {
        const Mat4 transform = toRoot * object.WorldMatrix();
        for (const Mesh::Vertex& vertex : renderer->mesh->vertices) {
            const float x = (transform * Vec4(vertex.position, 1)).x;
            reach = {std::min(reach.x, x), std::max(reach.y, x)};
        }
    }
    for (const auto& child : object.Children())
        WidenReach(reach, *child, toRoot);
}

// The least and greatest x of the shapes at and below the object, from its origin.
Vec2 ReachAlongX(const Object& root)
{
    // Starts inside out, so that the first vertex sets both ends. If no vertex is found it stays
    // that way, and the reach is returned as zero.
    Vec2 reach(1e9f, -1e9f);
    WidenReach(reach, root, glm::inverse(root.WorldMatrix()));
    return reach.x <= reach.y ? reach : Vec2(0);
}

// Where a piece that reaches from x + reach.x to x + reach.y stands so that no edge cuts it: it steps outwards, away
// from the board, past every edge that would, the nearest first. On the left, x and the edges are mirrored.
float OutOfTheCut(float x, Vec2 reach, std::vector<float> edges)
{
    constexpr float Clearance = 0.05f;
    std::ranges::sort(edges);
    // One pass is enough because x only grows and the edges ascend. With x 4, reach -1 to 2 and
    // edges 5 and 7, the piece spans 3 to 6 and is cut at 5, so x becomes 6.05; now 7 cuts its
    // span of 5.05 to 8.05, and x ends at 8.05.
    for (const float edge : edges) {
        if (x + reach.x < edge && edge < x + reach.y)
            x = edge - reach.x + Clearance;
    }
    return x;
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
    _deco0Reach = ReachAlongX(deco0);
    _deco2Reach = ReachAlongX(deco2);
    plane.position = planePos.position;
    StaticBatch::Combine(objStaticBatching);
}

void CinemaInGameCtrl::UpdateObjPos(int32_t mapSizeW, int32_t mapSizeH, float time)
{
    const float halfW = static_cast<float>(mapSizeW) / 2;
    const float halfH = static_cast<float>(mapSizeH) / 2;
    // Kept for SetViewEdges, which places the side decorations again without being told the
    // board's size.
    _halfW = halfW;
    _halfH = halfH;
    MoveLocal(mainObj, {mainObj.position.x, mainObj.position.y, halfH}, time);
    const std::pair<Handle<Object>, Vec3> corners[] = {
        {_conner0, {-halfW, 0, halfH}},  {_conner1, {halfW, 0, halfH}}, {_conner2, {halfW, 0, -halfH}},
        {_conner3, {-halfW, 0, -halfH}}, {_deco1, {halfW, 0, -halfH}},
    };
    for (const auto& [piece, position] : corners) {
        if (piece)
            MoveLocal(*piece, position, time);
    }
    PlaceSideDecorations(time);
}

void CinemaInGameCtrl::SetViewEdges(std::vector<Vec2> edges, float time)
{
    _viewEdges = std::move(edges);
    PlaceSideDecorations(time);
}

void CinemaInGameCtrl::PlaceSideDecorations(float time)
{
    std::vector<float> lefts;
    std::vector<float> rights;
    for (const Vec2 edge : _viewEdges) {
        lefts.push_back(-edge.x);
        rights.push_back(edge.y);
    }
    if (_deco0) {
        // Mirroring negates and swaps the ends of the reach: -3 to 1 becomes -1 to 3. The result
        // is negated to bring it back to the left side.
        const float x = -OutOfTheCut(_halfW, {-_deco0Reach.y, -_deco0Reach.x}, lefts);
        MoveLocal(*_deco0, {x, _deco0->position.y, _deco0->position.z}, time);
    }
    if (_deco2) {
        const float x = OutOfTheCut(_halfW, _deco2Reach, rights);
        MoveLocal(*_deco2, {x, 0, -_halfH}, time);
    }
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
