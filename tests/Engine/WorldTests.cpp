/*
 * Checks the world without drawing it, by geometry, rays, draw lists and particle counts. Meshes
 * are judged by the volume they enclose, for single shapes and merged batches alike, so that a
 * hole or a triangle facing the wrong way shows as a wrong number. The camera test goes from a
 * point in the world to the screen and back along a ray.
 */
#include "Engine/Render/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/StaticBatch.h"
#include "Support/EngineFixture.h"

#include <numbers>

namespace YmoGames::Tests {

namespace {

class WorldTest : public EngineFixture {};

// Comes out right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh)
{
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]].position; };
        // Each triangle spans a tetrahedron with the origin, counted with its sign: triangles
        // facing away from the origin add, those facing it subtract. The surplus cancels wherever
        // the mesh lies.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

}

TEST_F(WorldTest, ShapesAreClosedAndFaceOutwards)
{
    constexpr float Pi = std::numbers::pi_v<float>;
    // Rounding by half its size turns the second box into a unit sphere. The capsule is a sphere
    // and a cylinder of height 2, and the torus has a tube radius of 0.5, hence 2 * Pi * Pi * 2 *
    // 0.25. The last is a unit cube mirrored and taken three times; copies left facing inwards
    // would subtract.
    const std::pair<const char*, float> shapes[] = {
        {"Box size='1 2 3'", 6},
        {"Box size='2' round='1' strips='16'", 4 * Pi / 3},
        {"Sphere radius='1' sides='64' strips='16'", 4 * Pi / 3},
        {"Cylinder radius='1' height='2' sides='64'", 2 * Pi},
        {"Capsule radius='1' height='4' sides='64' strips='16'", 2 * Pi + 4 * Pi / 3},
        {"Torus radius='2' thickness='1' sides='64' strips='64'", Pi * Pi},
        {"Prism points='-1 -1, 1 -1, 0 1' depth='3'", 6},
        {"Box size='1' at='2 0 0' mirror='x' repeat='3' step='0 2 0'", 6},
    };
    for (const auto& [shape, volume] : shapes)
        EXPECT_NEAR(VolumeOf(*Build(fmt::format("<Node><{}/></Node>", shape)).Get<MeshRenderer>()->mesh), volume,
                    volume * 0.01f)
            << shape;
}

TEST_F(WorldTest, ARayThroughAScreenPointFindsWhatIsSeenThere)
{
    const Object& world = Build(R"(<Node>
        <Collider name="cell" layer="MapPos" at="2 0 3" size="1 0 1"/>
        <Collider name="below" layer="MapPos" at="0 -1 0" size="50 0 50"/>
        <Collider layer="Plane" at="0 1 0" size="50 0 50"/>
    </Node>)");
    runtime.canvas.Resize({540, 1200});

    for (const char* lens : {"orthographicSize='6'", "fieldOfView='40'"}) {
        const Camera& camera = *Build(fmt::format("<Camera at='0 20 -12' rotate='58 0 0' {}/>", lens)).Get<Camera>();
        const Vec2 pixel = camera.WorldToScreenPoint({2.4f, 0, 3.4f});
        EXPECT_GT(pixel.x, 270);
        EXPECT_LT(pixel.y, 600);

        // The collider at height 1 lies nearer to the camera but on another layer, so the ray has
        // to pass it.
        const auto hit = Raycast(world, camera.ScreenPointToRay(pixel), "MapPos");
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object.name, "cell");
        EXPECT_THAT(hit->point, IsNear(Vec3(2.4f, 0, 3.4f), 1e-3f));
        // With the first lens 1200 pixels show 12 units, so 30 pixels are 0.3 units: x goes from
        // 2.4 to 2.7, past the cell's edge at 2.5, and the ray falls through to the lower
        // collider.
        EXPECT_EQ(Raycast(world, camera.ScreenPointToRay(pixel + Vec2(30, 0)), "MapPos")->object.name, "below");
    }
}

TEST_F(WorldTest, CopiesShareADrawAndMergedPartsDropOutWhenTheyGo)
{
    Object& root = Build(R"(<Node>
        <Node name="a" tint="#FF0000"><Box size="1"/></Node>
        <Node name="b" tint="#00FF00" at="3 0 0"><Box size="1"/></Node>
        <Node name="c"><Box size="2"/></Node>
    </Node>)");
    // a and b have equal boxes and differ in tint and place, so they share one entry; the larger c
    // has its own.
    EXPECT_EQ(DrawList(root).still.solid.size(), 2u);

    const auto mergedVolume = [&] {
        const DrawList list(root);
        // -1 stands for anything but a single draw and can match no expected volume.
        return list.still.solid.size() == 1 ? VolumeOf(*list.still.solid[0].mesh) : -1;
    };
    StaticBatch::Combine(root);
    // The boxes add up to 1 + 1 + 8; once a and c are gone, b alone leaves 1.
    EXPECT_NEAR(mergedVolume(), 10, 1e-3f);

    root.Find("a")->Destroy();
    root.Find("c")->SetActive(false);
    RunFrames(1);
    EXPECT_NEAR(mergedVolume(), 1, 1e-3f);
}

TEST_F(WorldTest, ABurstPlaysAgainWhenItsObjectIsShownAgain)
{
    Object& effect = *Build("<Node><Particles name='fx' pictures='sparkle' burst='20' life='0.5'/></Node>").Find("fx");
    const auto& emitter = *effect.Get<ParticleEmitter>();
    RunSeconds(1);
    EXPECT_EQ(emitter.Count(), 0u);

    // No frame runs between hiding and showing, yet the burst has to start anew.
    effect.SetActive(false);
    effect.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(emitter.Count(), 20u);
}

}
