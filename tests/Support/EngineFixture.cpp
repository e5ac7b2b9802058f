/*
 * Turns snippets of XML and pointer gestures into engine calls. A template is written to the
 * test's folder and registered before it is instantiated, and gestures run frames so that the
 * engine can respond to them.
 */
#include "Support/EngineFixture.h"

#include "Engine/Templates/TemplateLibrary.h"

namespace YmoGames::Tests {

void EngineFixture::Define(const std::string& name, std::string_view xml)
{
    folder.Write(name + "/" + name + ".xml", xml);
    assets.Templates().AddFolder(folder.Path() / name);
}

Object& EngineFixture::Build(std::string_view element)
{
    // The counter gives each build a template name of its own: Test1, then Test2.
    const std::string name = fmt::format("Test{}", ++_builtCount);
    Define(name, fmt::format("<Template>{}</Template>", element));
    const std::string& tag = assets.Templates().Get(name).tag;
    const bool isInWorld = tag == "Node" || tag == "Camera";
    return runtime.factory.Instantiate(name, isInWorld ? runtime.scene.Root() : runtime.canvas.CreateLayer("layer"));
}

void EngineFixture::RunFrames(int count)
{
    while (count-- > 0)
        runtime.RunFrame(FrameTime);
}

void EngineFixture::Tap(Vec2 point)
{
    runtime.input.Press(point);
    runtime.input.Release(point);
    RunFrames(2);
}

void EngineFixture::Drag(Vec2 from, Vec2 to, int frames)
{
    runtime.input.Press(from);
    RunFrames(1);
    for (int frame = 1; frame <= frames; ++frame) {
        // With four frames the pointer moves to 0.25, 0.5, 0.75 and 1 of the way, ending at the
        // target.
        runtime.input.Move(glm::mix(from, to, static_cast<float>(frame) / frames));
        RunFrames(1);
    }
}

}
