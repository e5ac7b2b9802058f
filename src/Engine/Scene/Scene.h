#pragma once

#include "Engine/Scene/Object.h"

#include <vector>

namespace YmoGames::inline Engine {

class Runtime;

// Owns every object and gives their components their callbacks, in the order in which they were created.
class Scene {
public:
    explicit Scene(Runtime& runtime);

    Runtime& GetRuntime() const { return _runtime; }
    Object& Root() { return _root; }
    size_t ComponentCount() const { return _components.size(); }

    void FixedUpdate();
    void Update(float deltaTime);
    void NotifyPause(bool paused);

    // Destruction has two steps so that routines and tweens can be dropped between them, while their owners' memory
    // is still there.
    void NotifyDestroyed();
    void FreeDestroyed();

private:
    friend class Object;

    void Register(Component& component);
    void QueueDestruction(Object& object) { _destroyed.push_back(&object); }
    void ForEachActive(const auto& callback);

    Runtime& _runtime;
    std::vector<Component*> _components;
    std::vector<Object*> _destroyed;
    Object _root;
};

}
