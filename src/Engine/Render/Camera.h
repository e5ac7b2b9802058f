#pragma once

#include "Engine/Scene/Component.h"

namespace YmoGames::inline Engine {

// Looks along its object's z axis. The first active camera of the scene draws the world, beneath the canvas.
class Camera final : public Component {
public:
    using Component::Component;

    static Camera* Main(Scene& scene);

    bool isOrthographic = Source().Has("orthographicSize");
    // Half the height that an orthographic camera sees.
    float orthographicSize = Read("orthographicSize", 5.f);
    // Vertical, in degrees.
    float fieldOfView = Read("fieldOfView", 30.f);
    // The view widens in windows narrower than this shape, so that they lose nothing at the sides.
    float leastAspect = Read("leastAspect", 9.f / 16);
    Color background = Read("background", Color::Clear());
    // The direction in which the key light travels.
    Vec3 light = Read("light", Vec3(0.45f, -1, 0.55f));

    Mat4 ViewProjection(Vec2 viewport) const;

    // How large a unit of the world appears; for a perspective camera, at the origin's distance.
    float PixelsPerUnit(Vec2 viewport) const;

    // Screen points are in pixels from the top left of the window.
    Ray ScreenPointToRay(Vec2 pixel) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;

private:
    Vec2 HalfView(Vec2 viewport) const;
};

}
