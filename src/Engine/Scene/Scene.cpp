#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Component.h"

#include <algorithm>
#include <utility>

namespace YmoGames::inline Engine {

Scene::Scene(Runtime& runtime)
    : _runtime(runtime)
    , _root(*this, nullptr, "root", nullptr)
{
}

// Components made by a callback are appended and get their turn in the same pass.
void Scene::ForEachActive(const auto& callback)
{
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component.GetObject().IsActive() && !std::exchange(component._hasStarted, true))
            component.OnStart();
        if (component.GetObject().IsActive())
            callback(component);
    }
}

void Scene::FixedUpdate()
{
    ForEachActive([](Component& component) { component.OnFixedUpdate(); });
}

void Scene::Update(float deltaTime)
{
    ForEachActive([deltaTime](Component& component) { component.OnUpdate(deltaTime); });
}

void Scene::NotifyPause(bool paused)
{
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->IsAlive())
            _components[i]->OnPause(paused);
    }
}

void Scene::NotifyDestroyed()
{
    // A farewell may destroy further objects.
    for (size_t seen = 0; seen < _destroyed.size();) {
        seen = _destroyed.size();
        const auto isDead = [](const Component* component) { return !component->IsAlive(); };
        std::vector<Component*> dead;
        std::ranges::copy_if(_components, std::back_inserter(dead), isDead);
        std::erase_if(_components, isDead);
        for (Component* component : dead)
            component->OnDestroy();
    }
}

void Scene::FreeDestroyed()
{
    // All are unhooked before any is freed, because one may be the ancestor of another.
    std::vector<std::unique_ptr<Object>> detached;
    for (Object* object : std::exchange(_destroyed, {}))
        detached.push_back(object->Detach());
}

void Scene::Register(Component& component)
{
    _components.push_back(&component);
    component.OnCreate();
}

}
