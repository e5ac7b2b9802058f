#pragma once

#include "Engine/Templates/StyleSheet.h"

#include <filesystem>
#include <map>

namespace YmoGames::inline Engine {

// The XML files of screens, shared pieces and models, each known by its file name. A template includes another by
// using that name as a tag:
//
//     <Template color="green">                 <GameButton name="btnOk" color="blue">
//       <Button picture="button-{color}">        <Image picture="coin"/>
//         <Slot/>                              </GameButton>
//       </Button>
//     </Template>
//
// The attributes of <Template> are parameters with their defaults. Any other attribute of the include goes to the
// included root, and its children take the place of <Slot/>. An attribute left empty counts as not given, and an
// element whose "if" is empty is left out.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const StyleSheet& styles)
        : _styles(styles)
    {
    }

    // Takes note of every XML file below the folder; each is read when it is first needed.
    void AddFolder(const std::filesystem::path& folder);

    bool Contains(std::string_view name) const { return _files.contains(name); }
    std::vector<std::string> Names() const;

    // The element lives as long as the library.
    const Element& Get(std::string_view name);

private:
    struct File {
        std::filesystem::path path;
        std::string label;
        std::optional<Element> written;
        std::optional<Element> expanded;
    };

    // The parameters and slot content of the include that is being expanded.
    struct Scope {
        Element parameters;
        std::vector<Element> slot;
        int depth = 0;
    };

    Element Include(const Element& use, int depth);
    void Expand(const Element& written, const Scope& scope, std::vector<Element>& output);
    void Finish(Element& element) const;

    const StyleSheet& _styles;
    std::map<std::string, File, std::less<>> _files;
};

}
