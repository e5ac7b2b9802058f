/*
 * Loads the game's assets and hands out shared references to them. Building the cache reads the
 * style sheet, then the templates and models; meshes and animation graphs are added as elements
 * ask for them. Both are found by an element's address, so an element has to stay alive and in
 * place while the cache is used.
 */
#include "Engine/Assets.h"

#include "Engine/Render/ModelMesh.h"
#include "Engine/Render/PictureLibrary.h"
#include "Engine/Templates/TemplateLibrary.h"
#include "Engine/Templates/Xml.h"
#include "Engine/Text/Font.h"
#include "Engine/Tween/AnimationGraph.h"

#include <SDL.h>

#include <unordered_map>

namespace YmoGames::inline Engine {

struct Assets::Cache {
    explicit Cache(const std::filesystem::path& root)
        : styles(ReadXml(root / "art/styles.xml", "art/styles.xml"))
        , templates(styles)
        , pictures(root, styles)
        , font(root / "fonts/text.otf")
    {
        templates.AddFolder(root / "templates");
        templates.AddFolder(root / "models");
    }

    // Members are built in this order, and the styles come first because the templates and
    // pictures are constructed from them.
    StyleSheet styles;
    TemplateLibrary templates;
    PictureLibrary pictures;
    Font font;
    std::unordered_map<const Element*, std::shared_ptr<const Mesh>> meshOfElement;
    std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshOfShapes;
    std::unordered_map<const Element*, AnimationGraph> graphs;
};

Assets::Assets(std::filesystem::path root)
    : _root(std::move(root))
    , _cache(std::make_unique<Cache>(_root))
{
}

Assets::~Assets() = default;

std::filesystem::path Assets::DefaultRoot()
{
    // SDL allocates this string, so SDL_free has to release it. Without a path, the current folder
    // is used.
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(programFolder ? programFolder.get() : ".") / "assets";
}

std::string Assets::ReadText(const std::filesystem::path& relative) const
{
    return ReadRequiredFile(_root / relative);
}

TemplateLibrary& Assets::Templates()
{
    return _cache->templates;
}

PictureLibrary& Assets::Pictures()
{
    return _cache->pictures;
}

Font& Assets::GetFont()
{
    return _cache->font;
}

std::shared_ptr<const Mesh> Assets::GetMesh(const Element& element)
{
    auto& mesh = _cache->meshOfElement[&element];
    if (!mesh) {
        // An element seen for the first time still gets an existing mesh if its shapes have the
        // same description.
        auto& shared = _cache->meshOfShapes[DescribeShapes(element)];
        if (!shared)
            shared = std::make_shared<Mesh>(BuildMesh(element));
        mesh = shared;
    }
    return mesh;
}

const AnimationGraph& Assets::GetAnimationGraph(const Element& element)
{
    return _cache->graphs.try_emplace(&element, element).first->second;
}

}
