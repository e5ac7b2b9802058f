/*
 * Collects colours and styles from one sheet and writes them into template elements. Styles are
 * merged before colours are replaced, and the sheet's own entries go through the same Apply as
 * they are read.
 */
#include "Engine/Templates/StyleSheet.h"

#include "Engine/Core/Error.h"

#include <algorithm>

namespace YmoGames::inline Engine {

StyleSheet::StyleSheet(const Element& sheet)
{
    // Entries are taken in order, so one can use only the colours and styles defined above it.
    // Each is a copy because Apply changes it.
    for (Element entry : sheet.children) {
        Apply(entry);
        auto name = entry.Require<std::string>("name");
        // The first of two entries of one name would win unseen, so a second one is an error.
        bool added = false;
        if (entry.tag == "Color") {
            added = _colors.emplace(name, entry.Require<std::string>("value")).second;
        } else {
            Element style = entry;
            // Otherwise the style's name would become the name of every unnamed element that uses
            // it.
            std::erase_if(style.attributes, [](const auto& attribute) { return attribute.name == "name"; });
            added = _styles.emplace(name, std::move(style)).second;
        }
        if (!added)
            entry.FailAt("name", "is defined twice");
    }
}

void StyleSheet::Apply(Element& element) const
{
    AddStyles(element);
    for (Element::Attribute& attribute : element.attributes) {
        // Text is meant for the reader, so an @ in it stays as it is.
        if (attribute.name != "text")
            ResolveColors(attribute);
    }
}

void StyleSheet::AddStyles(Element& element) const
{
    const auto list = element.Read<std::string>("style", "");
    auto names = Split(list);
    // The last style named has the say, so it is added first.
    std::ranges::reverse(names);
    for (const std::string_view name : names) {
        const auto style = _styles.find(name);
        if (style == _styles.end())
            element.FailAt("style", "names no style");
        for (const Element::Attribute& attribute : style->second.attributes) {
            // With style="a b" and a tint in both, b's tint goes in first and a's is then skipped.
            // The element's own tint beats both.
            if (!element.Has(attribute.name))
                element.attributes.push_back(attribute);
        }
    }
}

void StyleSheet::ResolveColors(Element::Attribute& attribute) const
{
    std::string& value = attribute.value;
    // In "1 @red" the name starts at 2 and ends with the string, so the length is 4 and "red" is
    // looked up. Stored colours were resolved when the sheet was read and contain no @, so the
    // search from the beginning comes to an end.
    for (size_t start = value.find('@'); start != std::string::npos; start = value.find('@')) {
        const size_t length = std::min(value.find_first_of(" ,", start), value.size()) - start;
        const auto color = _colors.find(std::string_view(value).substr(start + 1, length - 1));
        if (color == _colors.end())
            throw Error("{}: there is no colour {}", attribute.location, value.substr(start, length));
        value.replace(start, length, color->second);
    }
}

}
