#pragma once

#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Core/Error.h"
#include "Engine/Runtime.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace YmoGames::Tests {

// An empty scene on a canvas of one pixel a unit, with the game's assets and room for templates of the test's own.
class EngineFixture : public testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 60;

    // Makes the XML a template that others can include.
    void Define(const std::string& name, std::string_view xml);

    // Builds one element: a widget on a layer of its own, anything else in the world.
    Object& Build(std::string_view element);

    void RunFrames(int count);
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }
    void Tap(Vec2 point);
    // Leaves the pointer down.
    void Drag(Vec2 from, Vec2 to, int frames);

    TempFolder folder;
    Assets assets{Assets::DefaultRoot()};
    SilentAudioOutput silence;
    Runtime runtime{assets, silence, 1};

private:
    int _builtCount = 0;
};

inline auto FailsWith(const std::string& piece)
{
    return testing::ThrowsMessage<Error>(testing::HasSubstr(piece));
}

MATCHER_P2(IsNear, expected, tolerance, "")
{
    for (int i = 0; i < arg.length(); ++i)
        *result_listener << arg[i] << ' ';
    return glm::distance(arg, expected) <= tolerance;
}

}
