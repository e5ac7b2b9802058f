#pragma once

#include "BaseGame/Common/Singleton.h"

namespace YmoGames::Mivora::inline LevelDesign {

// The level designer's own objects in the level scene, which players never see.
class LevelDesignController final : public Singleton<LevelDesignController> {
public:
    explicit LevelDesignController(Object& object)
        : Singleton(object)
    {
        subObject.SetActive(false);
    }

    Object& subObject = Bind("subObject");
};

}
