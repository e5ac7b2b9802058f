/*
 * Draws small scenes into an offscreen window and checks single pixels and the draw statistics.
 * Every look at a colour goes through ColorAt, which runs one frame of the game, draws it and
 * captures the picture, so each check also moves time on by a frame. The counts in stats belong to
 * the latest of these frames. That makes the order of checks matter in the tests of kept pictures:
 * they take a count, look again or change something, and compare.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Engine/UI/Image.h"
#include "Support/EngineFixture.h"

namespace YmoGames::Tests {

namespace {

constexpr Vec3 Black{0};
constexpr Vec3 White{255};
constexpr Vec3 Red{255, 0, 0};

// Four canvas units to the pixel; and a camera that shows 100 canvas units for each unit of the world.
class GlRenderTest : public EngineFixture {
protected:
    // 270 by 480 pixels at four units each make a canvas of 1080 by 1920 units.
    static constexpr PixelSize Size{270, 480};

    GlRenderTest() { runtime.canvas.Resize(Size); }

    void AddCamera() { Build("<Camera at='0 0 -10' orthographicSize='9.6'/>"); }

    // The colour at an offset from the middle of the canvas.
    Vec3 ColorAt(float x, float y)
    {
        runtime.RunFrame(FrameTime, [&] { stats = renderer.Draw(runtime); });
        // Offsets count to the right and downwards, so a negative y lies above the middle. The
        // cast drops the fraction: an x of 190 gives 47.5, hence pixel 135 + 47 = 182.
        return renderer.Capture(Size).At(Size.x / 2 + static_cast<int>(x / 4), Size.y / 2 + static_cast<int>(y / 4));
    }

    // Members are built in this order and destroyed in reverse, so the window is there before the
    // renderer and outlives it.
    Window window{{.title = "test", .size = Size, .isOffscreen = true}};
    Renderer renderer{assets};
    FrameStats stats;
};

}

TEST_F(GlRenderTest, FadesMultiplyAndClipsCut)
{
    // The widget reaches 200 units to each side, so 190 is inside the clip and 210 outside, though
    // the image itself reaches 400. Two alphas of 0.5 leave a quarter of white, about 64.
    Build("<Widget size='400' clip='true' alpha='0.5'><Image size='800' color='#FFFFFF' alpha='0.5'/></Widget>");
    EXPECT_THAT(ColorAt(190, 0), IsNear(Vec3(64), 2));
    EXPECT_EQ(ColorAt(210, 0), Black);
}

// A panel that only catches presses would cost a whole screen of filling for nothing; a glow has no alpha either,
// and still shows.
TEST_F(GlRenderTest, OnlyQuadsWithoutAnyColourAreLeftOut)
{
    Build("<Image size='400' color='#FF0000'/>");
    EXPECT_EQ(ColorAt(0, 0), Red);
    const size_t trianglesOfThePicture = stats.triangles;

    Object& glass = Build("<Image color='#FFFFFF00' blocks='true'/>");
    EXPECT_EQ(ColorAt(0, 0), Red);
    EXPECT_EQ(stats.triangles, trianglesOfThePicture);

    glass.Destroy();
    // Glow adds its colour to what is there: 0x80 is 128 of 255, so half of full green lands on
    // the red and gives 255, 128, 0. The quad costs two triangles.
    Build("<Image color='#00FF0080' glow='true'/>");
    EXPECT_THAT(ColorAt(0, 0), IsNear(Vec3(255, 128, 0), 1));
    EXPECT_EQ(stats.triangles, trianglesOfThePicture + 2);
}

TEST_F(GlRenderTest, AFilledImageShowsItsShareClockwiseFromTheTop)
{
    // 0.4 of a turn is 144 degrees from the top. The points lie at about 45, 124, 165 and 315
    // degrees, so the first two are inside the share and the last two outside.
    Build("<Image picture='emblem-square' size='800' fill='radial' fillAmount='0.4'/>");
    EXPECT_EQ(ColorAt(100, -100), White);
    EXPECT_EQ(ColorAt(150, 100), White);
    EXPECT_EQ(ColorAt(40, 150), Black);
    EXPECT_EQ(ColorAt(-100, -100), Black);
}

TEST_F(GlRenderTest, AFullAtlasIsEmptiedWithoutLosingAFrame)
{
    Widget& widget = *Build("<Image picture='emblem-square'/>").Get<Widget>();
    // Twelve sizes from 2000 to 5702, each a tenth above the last. ColorAt draws a single frame,
    // so a picture missing for just the frame of the change would fail.
    for (int side = 2000; side < 6000; side += side / 10) {
        widget.SetSize(Vec2(side));
        ASSERT_EQ(ColorAt(0, 0), White) << side;
    }
}

TEST_F(GlRenderTest, TheAtlasGrowsWithoutLosingWhatItHolds)
{
    Build("<Image picture='emblem-square' size='60' at='-200 0'/>");
    EXPECT_EQ(ColorAt(-200, 0), White);
    Widget& large = *Build("<Image picture='emblem-square' size='60' at='200 0'/>").Get<Widget>();
    for (int side = 100; side < 1000; side += 150) {
        large.SetSize(Vec2(side));
        EXPECT_EQ(ColorAt(-200, 0), White) << side;
        EXPECT_EQ(ColorAt(200, 0), White) << side;
    }
}

TEST_F(GlRenderTest, TheFillRatioRevealsAModelFromBelow)
{
    AddCamera();
    Material& material =
        *Build("<Node tint='#FF0000' _FillRatio='0.5'><Box size='4' tinted='1' glow='1'/></Node>").Get<Material>();
    // The box reaches 200 units above and below the middle. At a ratio of 0.5 the fill ends
    // somewhere between 20 and 80 units above the middle.
    EXPECT_EQ(ColorAt(0, -20), Red);
    EXPECT_LT(ColorAt(0, -80).r, 80);

    material.fillRatio = Material::Unfilled;
    EXPECT_LT(ColorAt(0, 150).r, 80);
    material.fillRatio = Material::Filled;
    EXPECT_EQ(ColorAt(0, -150), Red);
}

TEST_F(GlRenderTest, AnOutlineRimsTheSilhouetteOnly)
{
    Build("<Camera at='0 0 -10' orthographicSize='0.96'/>");
    Outline& outline =
        *Build("<Node highlight='#FFFFFF'><Sphere radius='0.3' sides='24' strips='6' color='#FF0000' glow='1'/></Node>")
             .Get<Outline>();
    // This camera shows 1000 canvas units to the unit, so the sphere ends at 300, or pixel 75, and
    // 322 falls five pixels beyond its edge.
    EXPECT_EQ(ColorAt(322, 0), Black);

    outline.enabled = true;
    EXPECT_EQ(ColorAt(322, 0), White);
    EXPECT_THAT(ColorAt(0, 0), IsNear(Red, 30));
}

TEST_F(GlRenderTest, SlantedEdgesAreSmoothed)
{
    AddCamera();
    Build("<Node rotate='0 0 30'><Box size='4' glow='1'/></Node>");
    // Called for its drawing alone; the capture below reads the same frame.
    ColorAt(0, 0);
    const auto isPartlyCovered = [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; };
    // Each edge is 100 pixels long and, at 30 degrees, crosses about 87 rows or columns. The four
    // make some 346 border pixels, of which a good part must be neither full nor empty.
    EXPECT_GT(std::ranges::count_if(renderer.Capture(Size).pixels, isPartlyCovered), 150);
}

TEST_F(GlRenderTest, WhatStandsStillIsDrawnOnceAndAgainWhenItChanges)
{
    AddCamera();
    Object& wall = Build("<Node tint='#FF0000'><Box size='4 4 1' tinted='1' glow='1'/></Node>");
    Build(
        R"(<Node at="2 0 3"><Box size="2" glow="1"/><Clip name="sway" loop="true"><Track move="0: 0; 1: 0 0.1 0"/></Clip></Node>)");
    ColorAt(0, 0);
    const int callsAtFirst = stats.drawCalls;

    // The wall covers -200 to 200 and the box behind it 100 to 300, so 150 tests depth and 250 the
    // moving box itself.
    EXPECT_EQ(ColorAt(150, 0), Red) << "the wall still hides what moves behind it";
    EXPECT_EQ(ColorAt(250, 0), White);
    EXPECT_EQ(stats.drawCalls, callsAtFirst - 1);

    wall.Get<Material>()->tint = {0, 0, 1};
    EXPECT_EQ(ColorAt(150, 0), Vec3(0, 0, 255));
    wall.position.x = -3;
    EXPECT_EQ(ColorAt(150, 0), White);
    // The wall now lies 300 units and more below the middle; a picture kept from the old view
    // would still show it here.
    Camera::Main(runtime.scene)->GetObject().position.y = 5;
    EXPECT_EQ(ColorAt(-300, 0), Black);
}

// Guests sit down one after another; each would otherwise cost a drawing of the whole hall.
TEST_F(GlRenderTest, WhatComesToStandStillJoinsTheKeptPictureInABatch)
{
    AddCamera();
    Build("<Node tint='#FF0000'><Sphere radius='3' sides='64' strips='32' tinted='1' glow='1'/></Node>");
    Build(
        R"(<Node at="-6 0 0"><Box size="1"/><Clip name="sway" loop="true"><Track move="0: 0; 1: 0 1 0"/></Clip></Node>)");
    ColorAt(0, 0);
    // The count of the first frame, sphere included, is the mark: a later frame that reaches it
    // counts as one that drew the sphere again.
    const size_t hall = stats.triangles;
    Build(R"(<Node at="3 0 -4"><Box size="1" glow="1"/>
               <Clip name="settle" length="0.1"><Track move="0: 0 0.5 0; 0.1: 0"/></Clip></Node>)");
    // Ten frames of 1/60 s outlast the clip's 0.1 s, so the box has come to rest.
    for (int frame = 0; frame < 10; ++frame)
        ColorAt(0, 0);

    EXPECT_EQ(ColorAt(300, 0), White) << "what has stopped is drawn at once";
    EXPECT_LT(stats.triangles, hall) << "without drawing the hall again";
    const size_t withTheJoiner = stats.triangles;

    size_t drawingsOfTheHall = 0;
    for (int frame = 0; frame < 40; ++frame) {
        ColorAt(0, 0);
        drawingsOfTheHall += stats.triangles >= hall;
    }
    EXPECT_EQ(drawingsOfTheHall, 1u) << "once nothing more joins, it is taken into the picture";
    EXPECT_EQ(ColorAt(300, 0), White);
    EXPECT_EQ(ColorAt(0, 0), Red);
    EXPECT_LT(stats.triangles, withTheJoiner) << "and the kept picture holds it";
}

// A sheet over the whole canvas that keeps presses from what lies beneath, as a popup's backdrop does.
TEST_F(GlRenderTest, WhatLiesUnderASheetIsKeptAsAPictureUntilItChanges)
{
    Object& under = Build("<Image size='400' color='#FF0000'/>");
    Build("<Image color='#00000040' blocks='true'/>");
    Object& over = Build("<Image size='200' at='300 0' color='#FFFFFF'/>");
    // The sheet's alpha of 0x40 is 64 of 255, which leaves 255 - 64 = 191 of the red.
    const Vec3 dimmedRed{191, 0, 0};
    EXPECT_THAT(ColorAt(0, 0), IsNear(dimmedRed, 1));
    const int callsDrawingAll = stats.drawCalls;

    EXPECT_THAT(ColorAt(0, 0), IsNear(dimmedRed, 1));
    EXPECT_EQ(ColorAt(300, 0), White);
    EXPECT_EQ(stats.drawCalls, 2) << "the kept picture and what stands on the sheet";

    over.position.x = -300;
    EXPECT_EQ(ColorAt(-300, 0), White) << "what stands on the sheet is drawn every frame";
    EXPECT_THAT(ColorAt(300, 0), IsNear(Vec3(0), 1));
    EXPECT_EQ(stats.drawCalls, 2);

    // Hiding the image makes the kept picture stale, so this frame costs as many calls as the very
    // first one did.
    under.SetActive(false);
    EXPECT_THAT(ColorAt(0, 0), IsNear(Vec3(0), 1)) << "what lies beneath changed";
    EXPECT_EQ(stats.drawCalls, callsDrawingAll);
}

// The surfaces of a world that a kept picture stands in for give their memory back meanwhile.
TEST_F(GlRenderTest, AWorldUnderAKeptPictureIsDrawnAfreshWhenItChanges)
{
    AddCamera();
    Material& wall = *Build("<Node tint='#FF0000'><Box size='4 4 1' tinted='1' glow='1'/></Node>").Get<Material>();
    Build("<Image color='#00000040' blocks='true'/>");
    const Vec3 dimmedRed{191, 0, 0};
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_THAT(ColorAt(0, 0), IsNear(dimmedRed, 1)) << frame;

    wall.tint = {0, 0, 1};
    // Looked at twice, so that the new colour has to hold in the frame after the change as well as
    // in the one that follows it.
    EXPECT_THAT(ColorAt(0, 0), IsNear(Vec3(0, 0, 191), 1));
    EXPECT_THAT(ColorAt(0, 0), IsNear(Vec3(0, 0, 191), 1));
}

// Twinkles and sparks beneath a popup would otherwise have it draw the whole screen in every frame.
TEST_F(GlRenderTest, AmbientMotionUnderASheetHoldsStillUntilTheSheetGoes)
{
    Widget& twinkle = *Build(R"(<Image size="400" color="#FF0000">
                                  <Clip name="twinkle" length="1" loop="true"><Track fade="0: 1; 0.5: 0.4; 1: 1"/></Clip>
                                </Image>)")
                           .Get<Widget>();
    Build(R"(<Sparks pictures="emblem-square" area="800 800" rate="30" life="1 2" particleSize="20 40"
                     velocity="0 -60" size="0"/>)");
    // This sheet has sparks of its own, which go on moving above the kept picture and account for
    // the second call.
    Object& sheet = Build(R"(<Image color="#00000040" blocks="true">
                               <Sparks pictures="emblem-square" area="400 400" rate="30" life="1 2" particleSize="20 40"
                                       velocity="0 -60" size="0"/>
                             </Image>)");
    for (int frame = 0; frame < 3; ++frame)
        ColorAt(0, 0);
    const float heldAlpha = twinkle.alpha;
    for (int frame = 0; frame < 10; ++frame) {
        ColorAt(0, 0);
        EXPECT_EQ(stats.drawCalls, 2) << "the kept picture and the sparks on the sheet, in frame " << frame;
    }
    EXPECT_EQ(twinkle.alpha, heldAlpha);

    sheet.SetActive(false);
    for (int frame = 0; frame < 3; ++frame)
        ColorAt(0, 0);
    EXPECT_NE(twinkle.alpha, heldAlpha) << "the twinkle goes on once nothing covers it";
}

TEST_F(GlRenderTest, TheWholeHouseStyleTakesThreeDrawCalls)
{
    Build("<HouseStyle/>");
    ColorAt(0, 0);
    EXPECT_EQ(stats.drawCalls, 3) << "before, in and after its one scroll view";
}

}
