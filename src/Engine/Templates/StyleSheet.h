#pragma once

#include "Engine/Templates/Element.h"

#include <map>

namespace YmoGames::inline Engine {

// The named colours and the named sets of attributes that all templates share.
class StyleSheet {
public:
    explicit StyleSheet(const Element& sheet);

    // Adds the attributes of the element's styles where it has none of its own, and replaces every "@colour".
    void Apply(Element& element) const;

private:
    void AddStyles(Element& element) const;
    void ResolveColors(Element::Attribute& attribute) const;

    std::map<std::string, std::string, std::less<>> _colors;
    std::map<std::string, Element, std::less<>> _styles;
};

}
