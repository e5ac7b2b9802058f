/*
 * Reads an XML file into a tree of elements that carry a "label:line" location for messages.
 * ReadXml parses the text and Convert copies the nodes recursively; both find lines through
 * SourceFile, which keeps the text for that.
 */
#include "Engine/Templates/Xml.h"

#include "Engine/Core/Error.h"

#include <pugixml.hpp>

#include <algorithm>

namespace YmoGames::inline Engine {

namespace {

struct SourceFile {
    std::string_view label;
    std::string text;

    std::string LocationOf(ptrdiff_t offset) const
    {
        const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
        return fmt::format("{}:{}", label, std::count(text.begin(), end, '\n') + 1);
    }
};

Element Convert(const pugi::xml_node& node, const SourceFile& file)
{
    Element element;
    element.tag = node.name();
    element.location = file.LocationOf(node.offset_debug());
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.push_back({attribute.name(), attribute.value(), element.location});
    for (const pugi::xml_node& child : node.children()) {
        // The default parse options drop comments and blank text between elements, so neither
        // trips this check.
        if (child.type() != pugi::node_element)
            element.Fail("text belongs in an attribute");
        element.children.push_back(Convert(child, file));
    }
    return element;
}

}

Element ReadXml(const std::filesystem::path& path, std::string_view label)
{
    const SourceFile file{label, ReadRequiredFile(path)};
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(file.text.data(), file.text.size());
    if (!result)
        throw Error("{}: {}", file.LocationOf(result.offset), result.description());
    return Convert(document.document_element(), file);
}

}
