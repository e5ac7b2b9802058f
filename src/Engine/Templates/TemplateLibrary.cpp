/*
 * Expands template files into complete elements and caches the results. Get starts with Include,
 * which binds parameters and slot content; Expand copies the written elements and calls Include
 * again for a tag that names a template. Only when the whole tree is assembled does Finish drop
 * empty attributes and apply styles. The parsed file is cached apart from the expanded one,
 * because each include expands it with other parameters.
 */
#include "Engine/Templates/TemplateLibrary.h"

#include "Engine/Core/Error.h"
#include "Engine/Templates/Xml.h"

namespace YmoGames::inline Engine {

namespace {

// The requested template has depth 0, so sixteen nested includes pass and the seventeenth fails.
// This is what ends a cycle.
constexpr int MaxIncludeDepth = 16;

Element::Attribute Substitute(Element::Attribute attribute, const Element& parameters)
{
    for (const Element::Attribute& parameter : parameters.attributes) {
        const std::string placeholder = '{' + parameter.name + '}';
        if (attribute.value.find(placeholder) == std::string::npos)
            continue;
        attribute.value = ReplaceAll(attribute.value, placeholder, parameter.value);
        // An error in the value should point to where the parameter was given: "button-{color}"
        // with color="blue" becomes "button-blue" and takes the location of that color.
        attribute.location = parameter.location;
    }
    return attribute;
}

}

void TemplateLibrary::AddFolder(const std::filesystem::path& folder)
{
    if (!std::filesystem::is_directory(folder))
        throw Error("cannot read {}", folder.string());

    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".xml")
            continue;
        const std::string label = path.lexically_relative(folder.parent_path()).string();
        // The key is the bare file name, without folders, because it serves as a tag. It must
        // therefore be unique across all added folders.
        const auto [file, isNew] = _files.emplace(path.stem().string(), File{path, label});
        if (!isNew)
            throw Error("{} and {} have the same name", label, file->second.label);
    }
}

std::vector<std::string> TemplateLibrary::Names() const
{
    std::vector<std::string> names;
    names.reserve(_files.size());
    for (const auto& [name, file] : _files)
        names.push_back(name);
    return names;
}

const Element& TemplateLibrary::Get(std::string_view name)
{
    const auto found = _files.find(name);
    if (found == _files.end())
        throw Error("the template {}.xml is missing", name);

    File& file = found->second;
    if (!file.expanded) {
        Element root = Include({.tag = std::string(name), .location = file.label}, 0);
        Finish(root);
        // Stored only after Finish succeeds, so a template that failed is expanded anew at the
        // next request. Map entries do not move, which keeps returned references valid when more
        // folders are added.
        file.expanded = std::move(root);
    }
    return *file.expanded;
}

Element TemplateLibrary::Include(const Element& use, int depth)
{
    if (depth > MaxIncludeDepth)
        use.Fail(fmt::format("<{}> includes itself", use.tag));

    File& file = _files.at(use.tag);
    if (!file.written)
        file.written = ReadXml(file.path, file.label);
    const Element& written = *file.written;

    // The parameters start with the defaults, and the include then overrides those that the file
    // declares. An empty value overrides too.
    Scope scope{{.attributes = written.attributes}, use.children, depth};
    for (const Element::Attribute& attribute : use.attributes) {
        if (written.Has(attribute.name))
            scope.parameters.Set(attribute);
    }

    std::vector<Element> roots;
    for (const Element& child : written.children)
        Expand(child, scope, roots);
    // Counted after expansion, so a file may list several roots as long as their "if" attributes
    // leave exactly one.
    if (written.tag != "Template" || roots.size() != 1)
        written.Fail("a file holds one <Template> with one element in it");

    for (const Element::Attribute& attribute : use.attributes) {
        if (!written.Has(attribute.name))
            roots[0].Set(attribute);
    }
    return std::move(roots[0]);
}

void TemplateLibrary::Expand(const Element& written, const Scope& scope, std::vector<Element>& output)
{
    if (written.tag == "Slot") {
        // Slot content was already expanded with the parameters of the file that wrote it, so it
        // is inserted as it is.
        output.insert(output.end(), scope.slot.begin(), scope.slot.end());
        return;
    }

    Element element{.tag = written.tag, .location = written.location};
    for (const Element::Attribute& attribute : written.attributes) {
        Element::Attribute resolved = Substitute(attribute, scope.parameters);
        if (resolved.name != "if")
            element.attributes.push_back(std::move(resolved));
        else if (resolved.value.empty())
            return;
    }
    // Children come before the include below, which hands them on as finished slot content.
    for (const Element& child : written.children)
        Expand(child, scope, element.children);

    output.push_back(Contains(element.tag) ? Include(element, scope.depth + 1) : std::move(element));
}

// Styles come last, so that an include can replace the style of the root that it includes.
void TemplateLibrary::Finish(Element& element) const
{
    // Removed before the styles are applied, so that a style can fill in an attribute left empty.
    std::erase_if(element.attributes, [](const Element::Attribute& attribute) { return attribute.value.empty(); });
    _styles.Apply(element);
    for (Element& child : element.children)
        Finish(child);
}

}
