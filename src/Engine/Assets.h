#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace YmoGames::inline Engine {

class Element;
class Font;
class PictureLibrary;
class TemplateLibrary;
struct AnimationGraph;
struct Mesh;

// Everything that is read from the assets folder, each piece once and only when it is needed. It holds no state of a
// run, so one instance can serve many.
class Assets {
public:
    explicit Assets(std::filesystem::path root);
    ~Assets();

    // The folder "assets" beside the running program.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return _root; }
    std::string ReadText(const std::filesystem::path& relative) const;

    TemplateLibrary& Templates();
    PictureLibrary& Pictures();
    Font& GetFont();

    // Elements with the same shapes share one mesh, which is what lets them be drawn together.
    std::shared_ptr<const Mesh> GetMesh(const Element& element);
    const AnimationGraph& GetAnimationGraph(const Element& element);

private:
    struct Cache;

    std::filesystem::path _root;
    std::unique_ptr<Cache> _cache;
};

}
