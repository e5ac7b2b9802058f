#pragma once

#include "Engine/Core/ClassName.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <map>
#include <set>

namespace YmoGames::inline Engine {

class TemplateLibrary;

// Builds objects from templates. It knows which components an element stands for: those of its tag, those that one
// of its attributes or children calls for, and last the controllers that its "with" attribute lists.
class ObjectFactory {
public:
    explicit ObjectFactory(TemplateLibrary& templates)
        : _templates(templates)
    {
    }

    // Defines a tag, or adds further components to one.
    template<typename... Components>
    void AddTag(const std::string& tag)
    {
        [[maybe_unused]] auto& adders = _tags[tag];
        (adders.push_back(AddComponent<Components>), ...);
    }

    template<typename T>
    void AddForAttribute(std::string attribute)
    {
        _implied.push_back(
            {[name = std::move(attribute)](const Element& element) { return element.Has(name); }, AddComponent<T>});
    }

    // Children with these tags do not become objects; they are the data of a T on their parent.
    template<typename T>
    void AddForChildren(const std::set<std::string>& tags)
    {
        _dataTags.insert(tags.begin(), tags.end());
        _implied.push_back({[tags](const Element& element) { return HasChildAmong(element, tags); }, AddComponent<T>});
    }

    // Templates name a controller by its class.
    template<typename... Controllers>
    void AddControllers()
    {
        (_controllers.emplace(ClassName<Controllers>(), AddComponent<Controllers>), ...);
    }

    // Widgets are laid out before this returns.
    Object& Instantiate(std::string_view templateName, Object& parent);

    // A fresh object as the template describes the original, whatever has happened to that since.
    Object& Duplicate(const Object& original, Object& parent) { return Instantiate(original.Source(), parent); }

private:
    using Adder = void (*)(Object&);

    struct Implication {
        std::function<bool(const Element&)> applies;
        Adder add;
    };

    template<typename T>
    static void AddComponent(Object& object)
    {
        object.Add<T>();
    }

    static bool HasChildAmong(const Element& element, const std::set<std::string>& tags);

    Object& Instantiate(const Element& element, Object& parent);
    Object& Build(const Element& element, Object& parent);
    void AddComponents(const Element& element, Object& object) const;

    TemplateLibrary& _templates;
    std::map<std::string, std::vector<Adder>, std::less<>> _tags;
    std::map<std::string, Adder, std::less<>> _controllers;
    std::vector<Implication> _implied;
    std::set<std::string> _dataTags;
};

}
