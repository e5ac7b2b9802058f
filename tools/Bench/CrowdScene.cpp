/*
 * Fills a runtime's scene with a fixed load: tiles, seats and walking people on a grid, then
 * interface widgets on an overlay layer. One loop places whatever stands on a cell, so a person
 * shares its seat's cell and turn. Colours, emblems and turns come from the runtime's random
 * generator.
 */
#include "Bench/CrowdScene.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/StaticBatch.h"
#include "Engine/Tween/Animator.h"

namespace YmoGames::Mivora::Bench {

namespace {

constexpr int Columns = 7;
constexpr int Rows = 10;
constexpr int People = 60;
constexpr int Widgets = 60;

constexpr std::string_view WidgetKinds[] = {"CrowdCounter", "CrowdButton", "CrowdReward", "CrowdProgress"};

// Centres the grid on the origin, with rows running towards negative z: index 0 gives (-3, 0, 4.5)
// and index 69, in row 9 and column 6, gives (3, 0, -4.5).
Vec3 CellPosition(int index)
{
    const int row = index / Columns;
    return {index % Columns - (Columns - 1) / 2.f, 0, (Rows - 1) / 2.f - row};
}

void PaintAtRandom(Object& painted, const Object& swatches, Random& random)
{
    const Material& swatch = *random.Pick(swatches.Children())->Get<Material>();
    painted.Get<Material>()->tint = swatch.tint;
    painted.Get<Material>()->emblem = swatch.emblem;
}

}

void BuildCrowdScene(Runtime& runtime)
{
    Object& stage = runtime.factory.Instantiate("CrowdStage", runtime.scene.Root());
    const Object& swatches = *stage.Find("swatches");
    Object& floor = stage.CreateChild("floor");

    for (int cell = 0; cell < Columns * Rows; ++cell) {
        runtime.factory.Instantiate("ClassicTile", floor).position = CellPosition(cell);
        Object& seat = runtime.factory.Instantiate("ClassicSeat1", stage);
        seat.position = CellPosition(cell);
        seat.rotation.y = 90.f * runtime.random.Range(0, 4);
        PaintAtRandom(*seat.Find("listChairMesh0"), swatches, runtime.random);
        // The last ten cells, 60 to 69, get a seat but no person.
        if (cell >= People)
            continue;

        Object& person = runtime.factory.Instantiate("ClassicPerson", stage);
        person.position = CellPosition(cell) + Vec3(0, 0.25f, 0);
        person.rotation = seat.rotation;
        person.Find("humanAnim")->Get<Animator>()->SetBool("walking", true);
        PaintAtRandom(*person.Find("humanMesh"), swatches, runtime.random);
    }
    // Comes after the loop, when every tile hangs from the floor; seats and people hang from the
    // stage, outside it.
    StaticBatch::Combine(floor);

    Object& overlay = runtime.factory.Instantiate("CrowdOverlay", runtime.canvas.CreateLayer("overlay"));
    for (int i = 0; i < Widgets; ++i) {
        Object& shelf = *overlay.Find(i < Widgets / 2 ? "top" : "bottom");
        runtime.factory.Duplicate(*overlay.Find(WidgetKinds[i % std::size(WidgetKinds)]), shelf);
    }
}

}
