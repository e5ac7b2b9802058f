#pragma once

#include "Engine/Scene/Component.h"

#include <cmath>

namespace YmoGames::Mivora::inline Common {

// Keeps a widget spinning; a template gives it one with the attribute "rotateSpeed".
class ObjRotateCtrl final : public Component {
public:
    using Component::Component;

    // Degrees a second, anticlockwise.
    float rotateSpeed = Read("rotateSpeed", 10.f);

private:
    void OnUpdate(float deltaTime) override
    {
        Vec3& rotation = GetObject().rotation;
        rotation = {0, 0, std::fmod(rotation.z - rotateSpeed * deltaTime, 360.f)};
    }
};

}
