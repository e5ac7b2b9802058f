#pragma once

#include "Engine/Scene/Component.h"

namespace YmoGames::Mivora::inline Common {

// The base of everything that exists at most once. A second object of the class destroys itself as it is made and
// leaves the first in place; a destroyed one reads as absent.
template<typename Self, typename Base = Component>
class Singleton : public Base {
public:
    explicit Singleton(Object& object)
        : Base(object)
    {
        if (Instance())
            object.Destroy();
        else
            slot = this;
    }

    // Null while there is none.
    static Self* Instance() { return static_cast<Self*>(slot.Get()); }

private:
    static inline Handle<Component> slot;
};

}
