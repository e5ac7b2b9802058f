#pragma once

#include "Engine/Scene/Object.h"

#include <fmt/format.h>

#include <vector>

// How the board's components meet the skins' templates. A template of a skin is a model and knows no code: the level
// controller instantiates it and adds the component, which binds the parts that the template names after the
// component's fields ("rgbObj", "chairAnim", "humanMesh", "objGate0"...). A list field binds the parts named after it
// with a number, from 0 on ("listChairMesh0", "listChairMesh1"...), as many as the template has.
namespace YmoGames::Mivora::inline Gameplay {

template<typename T>
std::vector<T*> BindNumbered(const Object& root, std::string_view field)
{
    std::vector<T*> parts;
    for (int i = 0;; ++i) {
        const Object* part = root.Find(fmt::format("{}{}", field, i));
        T* component = part ? part->Get<T>() : nullptr;
        if (!component)
            return parts;
        parts.push_back(component);
    }
}

}
