#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Object.h"
#include "Engine/Templates/Element.h"

namespace YmoGames::inline Engine {

class Runtime;

// A piece of behaviour on an object. A component is constructed after the object's children, so it can take its
// settings and its parts in member initialisers:
//
//     Text& _txtTitle = Bind<Text>("txtTitle");
//     float _speed = Read("speed", 10.f);
class Component : public Tracked {
public:
    explicit Component(Object& object)
        : _object(object)
    {
    }

    Object& GetObject() const { return _object; }
    Runtime& GetRuntime() const;

    void SetVisible(bool visible) const { _object.SetActive(visible); }

    // Runs the routine up to its first wait. It ends with this component at the latest.
    RoutineHandle StartRoutine(Routine routine);

protected:
    virtual void OnCreate() {}
    // Once, before the first update or fixed step in which the object is active.
    virtual void OnStart() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnFixedUpdate() {}
    virtual void OnActiveChanged(bool /*active*/) {}
    // The app went to the background or came back.
    virtual void OnPause(bool /*paused*/) {}
    // At the end of the frame in which the object was destroyed; its parts can still be touched.
    virtual void OnDestroy() {}

    const Element& Source() const { return _object.Source(); }

    template<typename T>
    T Read(std::string_view attribute, T fallback) const
    {
        return Source().Read(attribute, std::move(fallback));
    }

    // The part of that name, or its T. A template without it is an error that names its file and line.
    template<typename T = Object>
    T& Bind(std::string_view name) const
    {
        T* part = BindOptional<T>(name);
        if (!part)
            Source().Fail(
                fmt::format("<{}> has no part \"{}\" of the kind that its controller needs", Source().tag, name));
        return *part;
    }

    template<typename T = Object>
    T* BindOptional(std::string_view name) const
    {
        Object* part = _object.Find(name);
        if constexpr (std::same_as<T, Object>)
            return part;
        else
            return part ? part->Get<T>() : nullptr;
    }

    // Another component of the same object, which the template must list before this one.
    template<typename T>
    T& Sibling() const
    {
        T* sibling = _object.Get<T>();
        if (!sibling)
            Source().Fail(fmt::format("<{}> lacks a component that another of its components needs", Source().tag));
        return *sibling;
    }

private:
    friend class Object;
    friend class Scene;

    Object& _object;
    bool _hasStarted = false;
};

}
