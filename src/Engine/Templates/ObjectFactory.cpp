/*
 * Turns an expanded element into a tree of objects. Build recurses through the children and then
 * adds the components, and the layout is rebuilt once, when the whole tree stands.
 */
#include "Engine/Templates/ObjectFactory.h"

#include "Engine/Templates/TemplateLibrary.h"
#include "Engine/UI/Layout.h"

#include <algorithm>

namespace YmoGames::inline Engine {

Object& ObjectFactory::Instantiate(std::string_view templateName, Object& parent)
{
    Object& object = Instantiate(_templates.Get(templateName), parent);
    if (object.name.empty())
        object.name = templateName;
    return object;
}

bool ObjectFactory::HasChildAmong(const Element& element, const std::set<std::string>& tags)
{
    return std::ranges::any_of(element.children, [&](const Element& child) { return tags.contains(child.tag); });
}

Object& ObjectFactory::Instantiate(const Element& element, Object& parent)
{
    Object& object = Build(element, parent);
    RebuildLayout(parent);
    return object;
}

Object& ObjectFactory::Build(const Element& element, Object& parent)
{
    // The object keeps a pointer to the element for Source and Duplicate, so the element must
    // outlive it.
    Object& object = parent.CreateChild(element.Read<std::string>("name", ""), &element);
    object.position = element.Read("at", Vec3(0));
    object.rotation = element.Read("rotate", Vec3(0));
    object.scale = element.Read("scale", Vec3(1));
    object.SetActive(element.Read("active", true));

    for (const Element& child : element.children) {
        if (!_dataTags.contains(child.tag))
            Build(child, object);
    }
    // Adding a component runs its OnCreate, so the children are built first and can be found from
    // there.
    AddComponents(element, object);
    // Whatever a component wants from its element it must have read by the end of its OnCreate; an
    // attribute still unread here is an error.
    element.RejectUnread();
    return object;
}

void ObjectFactory::AddComponents(const Element& element, Object& object) const
{
    const auto tag = _tags.find(element.tag);
    // Includes were replaced by their contents when the template was expanded, so a tag not found
    // here is a mistake.
    if (tag == _tags.end())
        element.Fail(fmt::format("<{}> is neither a known tag nor a template", element.tag));
    for (const Adder add : tag->second)
        add(object);

    for (const auto& [applies, add] : _implied) {
        if (applies(element))
            add(object);
    }

    for (const std::string_view name : element.Read<std::vector<std::string_view>>("with", {})) {
        const auto controller = _controllers.find(name);
        if (controller == _controllers.end())
            element.FailAt("with", "names no controller");
        controller->second(object);
    }
}

}
