/*
 * Finds the scene's camera and converts between the world and window pixels. The projection, the
 * scale and the screen rays all build on HalfView, so a change to the framing there keeps drawing
 * and picking in step.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Runtime.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace YmoGames::inline Engine {

namespace {

constexpr float NearPlane = 1;
constexpr float FarPlane = 100;

// Searches depth first, an object before its children, and skips inactive objects and widgets with
// all that is below them.
Camera* FindCamera(const Object& object)
{
    if (!object.IsActive() || object.Get<Widget>())
        return nullptr;
    Camera* camera = object.Get<Camera>();
    for (auto child = object.Children().begin(); !camera && child != object.Children().end(); ++child)
        camera = FindCamera(**child);
    return camera;
}

}

Camera* Camera::Main(Scene& scene)
{
    return FindCamera(scene.Root());
}

Mat4 Camera::ViewProjection(Vec2 viewport) const
{
    const Vec2 half = HalfView(viewport);
    // The angle is taken back from the half height, as HalfView may have widened it beyond
    // fieldOfView.
    const Mat4 projection = isOrthographic
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane)
                              : glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, NearPlane, FarPlane);
    return projection * glm::inverse(GetObject().WorldMatrix());
}

float Camera::PixelsPerUnit(Vec2 viewport) const
{
    // Kept from falling below the near plane, so that a camera at the origin does not divide by
    // zero.
    const float distance = isOrthographic ? 1 : std::max(glm::length(GetObject().WorldPosition()), NearPlane);
    return viewport.y / (2 * HalfView(viewport).y * distance);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const
{
    const Vec2 viewport = GetRuntime().canvas.Pixels();
    // Maps pixels to -1 to 1 and flips y, which runs down on the screen and up in the view. The
    // top left pixel becomes (-half.x, half.y).
    const Vec2 offset = (pixel / viewport * 2.f - 1.f) * Vec2(1, -1) * HalfView(viewport);
    const Mat4 toWorld = GetObject().WorldMatrix();
    if (isOrthographic)
        return {TransformPoint(toWorld, Vec3(offset, 0)), glm::normalize(Vec3(toWorld[2]))};
    // The offset was measured at distance 1, hence the 1 in z; the 0 in w keeps the camera's
    // position out of the direction.
    return {toWorld[3], glm::normalize(Vec3(toWorld * Vec4(offset, 1, 0)))};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const
{
    const Vec2 viewport = GetRuntime().canvas.Pixels();
    const Vec4 clip = ViewProjection(viewport) * Vec4(world, 1);
    return (Vec2(clip.x, -clip.y) / clip.w + 1.f) / 2.f * viewport;
}

// Half the width and height of the view; for a perspective camera, at a distance of 1.
Vec2 Camera::HalfView(Vec2 viewport) const
{
    const float aspect = viewport.x / viewport.y;
    const float height = isOrthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
    // With a leastAspect of 0.5625, a window of aspect 0.5 is scaled by 1.125, so its half width
    // is still 0.5625 of the height.
    return Vec2(aspect, 1) * height * std::max(leastAspect / aspect, 1.f);
}

}
