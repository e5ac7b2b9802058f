/*
 * Looks up and edits the attributes of a template element and reports its errors. Reads go through
 * Take, which marks what was asked for, so that RejectUnread can afterwards complain about the
 * rest.
 */
#include "Engine/Templates/Element.h"

#include "Engine/Core/Error.h"

#include <algorithm>

namespace YmoGames::inline Engine {

const Element::Attribute* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

void Element::Set(Attribute attribute)
{
    // Dropping the old entry keeps names unique; the new one goes to the end with its own
    // location.
    std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
    attributes.push_back(std::move(attribute));
}

void Element::RejectUnread() const
{
    for (const Attribute& attribute : attributes) {
        if (!attribute.wasRead)
            FailAt(attribute.name, fmt::format("means nothing to <{}>", tag));
    }
}

void Element::Fail(std::string_view problem) const
{
    throw Error("{}: {}", location, problem);
}

void Element::FailAt(std::string_view attribute, std::string_view problem) const
{
    const Attribute* culprit = Find(attribute);
    // An absent attribute has no location, so the element's own is reported.
    if (!culprit)
        Fail(fmt::format("{} {}", attribute, problem));
    throw Error("{}: {}=\"{}\" {}", culprit->location, culprit->name, culprit->value, problem);
}

const Element::Attribute* Element::Take(std::string_view name) const
{
    const Attribute* attribute = Find(name);
    if (attribute)
        attribute->wasRead = true;
    return attribute;
}

}
