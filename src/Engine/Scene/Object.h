#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace YmoGames::inline Engine {

class Component;
class Element;
class Scene;

// A node of the scene: a named transform that owns its children and its components.
class Object final : public Tracked {
public:
    Object(Scene& scene, Object* parent, std::string objectName, const Element* source);
    ~Object() override;

    std::string name;

    // Relative to the parent; the rotation is in degrees.
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    // The point of the parent that the position is measured from. Layout moves it, so that tweens and layout never
    // write the same value.
    Vec2 anchorPoint{0};

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    void SetWorldPosition(Vec3 world) { position = ToLocalPosition(world); }

    // The value of `position` that would put the object at that point of the world.
    Vec3 ToLocalPosition(Vec3 world) const;

    Scene& GetScene() const { return _scene; }

    // The template element that the object was built from; an empty one for objects made by code.
    const Element& Source() const;

    Object* Parent() const { return _parent; }

    // In drawing order. Destroyed children stay listed, inactive, until the end of the frame.
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    std::vector<Object*> LivingChildren() const;

    Object& CreateChild(std::string childName, const Element* source = nullptr);

    // Becomes the last child of the parent and keeps its local transform.
    void SetParent(Object& parent);

    // The nearest descendant of that name.
    Object* Find(std::string_view wanted) const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return _isActiveSelf; }

    // Alive, and active together with all its ancestors.
    bool IsActive() const { return _isActive; }

    // Handles to the object, its descendants and their components read as absent at once.
    void Destroy();

    template<typename T, typename... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    template<typename T>
    T* Get() const
    {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    // Calls the visitor for the T of this object and of every living descendant that has one.
    template<typename T>
    void ForEach(const auto& visitor) const
    {
        if (T* match = IsAlive() ? Get<T>() : nullptr)
            visitor(*match);
        for (const auto& child : _children)
            child->ForEach<T>(visitor);
    }

private:
    friend class Scene;

    void Adopt(std::unique_ptr<Component> component);
    void RefreshActive();
    void ExpireTree();
    std::unique_ptr<Object> Detach();

    Scene& _scene;
    Object* _parent;
    const Element* _source;
    bool _isActiveSelf = true;
    bool _isActive;
    // Components may refer to the children, so they are declared last and destroyed first.
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}
