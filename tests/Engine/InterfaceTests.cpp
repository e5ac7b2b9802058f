/*
 * Builds small widget trees from markup, feeds pointer, scroll and typing input to the runtime and
 * runs frames, then checks bounds, values and event counts. Input takes effect when a frame runs,
 * so the helpers and tests run frames before they look. Positions are in canvas units on a canvas
 * of 1080 by 1920 whose y grows downwards.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextField.h"
#include "Support/EngineFixture.h"

namespace YmoGames::Tests {

namespace {

class InterfaceTest : public EngineFixture {
protected:
    static Rect BoundsOf(const Object& root, std::string_view name)
    {
        return root.Find(name)->Get<Widget>()->CanvasBounds();
    }

    // A list 1000 high at the top of the canvas, whose content is one tall button.
    ScrollView& BuildList(int contentHeight)
    {
        const Object& list =
            Build(fmt::format(R"(<ScrollView anchor="top" size="fill 1000"><Widget name="content" size="fill auto">
            <Button name="row" size="fill {}"><Widget name="mark" anchor="top" at="0 2000" size="0"/></Button></Widget></ScrollView>)",
                              contentHeight));
        list.Find("row")->Get<Button>()->onClick.Add(list, [this] { ++clicks; });
        return *list.Get<ScrollView>();
    }

    void Release()
    {
        // Drag leaves the pointer pressed, so a test decides itself when to let go. The frame
        // afterwards lets the widgets handle the release.
        runtime.input.Release(runtime.input.GetPointer().position);
        RunFrames(1);
    }

    int clicks = 0;
};

}

TEST_F(InterfaceTest, AnchorsFollowTheShapeOfTheWindowAlsoWhileHidden)
{
    const Object& root = Build(
        R"(<Widget><Widget active="false"><Widget name="corner" anchor="bottom-right" size="100 50" margin="10"/></Widget></Widget>)");
    EXPECT_EQ(BoundsOf(root, "corner"), (Rect{{970, 1860}, {1070, 1910}}));

    // The canvas keeps at least 1080 by 1920 and grows along the spare side: 540 by 1200 pixels
    // give 1080 by 2400, and 768 by 1024 give 1440 by 1920. The corner lies 10 inside each.
    for (const auto& [pixels, corner] :
         {std::pair{PixelSize(540, 1200), Vec2(1070, 2390)}, {PixelSize(768, 1024), Vec2(1430, 1910)}}) {
        runtime.canvas.Resize(pixels);
        RunFrames(1);
        EXPECT_THAT(BoundsOf(root, "corner").max, IsNear(corner, 0.01f));
    }
}

TEST_F(InterfaceTest, GroupsShareLeftoverSkipHiddenChildrenAndFitTheirContent)
{
    const Object& root = Build(R"(<Widget anchor="top-left" size="500 auto" layout="column" padding="10" gap="20">
        <Widget size="fill auto" layout="row" gap="10">
            <Widget size="100 60"/><Widget size="100" active="false"/><Widget name="wide" size="fill 40"/><Widget size="fill 40"/>
        </Widget>
        <Widget size="fill auto" layout="grid" columns="2" gap="10"><Widget size="50"/><Widget size="50"/><Widget name="last" size="50"/></Widget>
    </Widget>)");

    // Inside the padding the row is 480 wide. Taking off the fixed 100 and two gaps of 10 leaves
    // 360, so each filling child gets 180 and wide runs from 120 to 300. The hidden child takes
    // neither room nor a gap.
    EXPECT_EQ(BoundsOf(root, "wide"), (Rect{{120, 20}, {300, 60}}));
    // The grid starts at 10 + 60 + 20 = 90 and its second row at 150. A lone cell in the last row
    // is centred, here around x 250.
    EXPECT_EQ(BoundsOf(root, "last"), (Rect{{225, 150}, {275, 200}}));
    EXPECT_EQ(root.Get<Widget>()->Size(), Vec2(500, 210));
}

TEST_F(InterfaceTest, TextWrapsOrShrinksButNeverOverflows)
{
    for (const char* words : {"Supercalifragilisticexpialidocious", "a few short words that take several lines to say",
                              "空白のない日本語の文章も、きちんと折り返されます。"}) {
        for (const char* wraps : {"true", "false"}) {
            const Text& text =
                *Build(fmt::format("<Text style='title' size='400 200' wrap='{}' text='{}'/>", wraps, words))
                     .Get<Text>();
            EXPECT_LE(text.FittedExtent().x, 400.1f);
            EXPECT_LE(text.FittedExtent().y, 200.1f);
            // The single long word has no place to wrap and must shrink, so only the other texts
            // are held to a minimum font size.
            if (wraps[0] == 't' && words[0] != 'S')
                EXPECT_GT(text.FittedFontSize(), 36) << words;
        }
    }
    EXPECT_EQ(Build("<Text size='auto' fontSize='50' text='Just right'/>").Get<Text>()->FittedFontSize(), 50);
}

TEST(RichText, TakesColourTagsClosedOrNotAndLeavesTheRestAlone)
{
    const auto red = Color::FromHex("#FF0000");
    // The second closing tag has nothing to close and vanishes, a < that starts no tag stays as
    // text, and the unclosed green lasts to the end.
    const RichText text = RichText::Parse("a<color=#FF0000>b</color></color><é<color=green>c");
    EXPECT_EQ(text.characters, U"ab<éc");
    EXPECT_THAT(text.colors,
                testing::ElementsAre(std::nullopt, red, std::nullopt, std::nullopt, testing::Ne(std::nullopt)));

    EXPECT_EQ(RichText::Parse("<b>1 < 2<color=nope>").characters, U"<b>1 < 2<color=nope>");
    EXPECT_EQ(RichText::Plain("<color=red>").characters, U"<color=red>");
}

TEST_F(InterfaceTest, AButtonClicksOnlyForATapThatBeginsAndEndsOnIt)
{
    Button& button = *Build("<Button size='200'/>").Get<Button>();
    int releases = 0;
    button.onClick.Add(button, [&] { ++clicks; });
    button.onRelease.Add(button, [&] { ++releases; });

    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // Press inside and let go outside: a release but no click. The next drag begins outside and
    // gives neither. The third press is held when the game pauses, which ends it with a release.
    // With the first tap that makes 3 releases.
    Drag({540, 960}, {900, 960}, 2);
    Release();
    Drag({900, 960}, {540, 960}, 2);
    Release();
    Drag({540, 960}, {540, 960}, 1);
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    RunFrames(1);
    EXPECT_EQ(releases, 3);

    button.SetInteractable(false);
    Tap({540, 960});
    button.SetInteractable(true);
    // Built later, this widget lies above the button and takes the tap.
    Build("<Widget blocks='true'/>");
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AListTakesADragFromItsButtonCoastsAndStopsAtItsEnd)
{
    ScrollView& list = BuildList(3000);
    Tap({500, 500});
    // The button is 3000 high and reaches this point, but the list's window ends at 1000.
    Tap({500, 1500});
    EXPECT_EQ(clicks, 1) << "what is clipped away cannot be tapped";

    Drag({500, 900}, {500, 500}, 10);
    Release();
    const float atRelease = list.Offset();
    RunSeconds(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list.Offset(), atRelease + 300);

    Drag({500, 900}, {500, 100}, 4);
    Release();
    RunSeconds(3);
    // The furthest offset is the content less the window, 3000 - 1000, and the coasting must stop
    // exactly there.
    EXPECT_EQ(list.Offset(), 2000);

    runtime.input.Scroll(100);
    RunSeconds(2);
    EXPECT_NEAR(list.Offset(), 0, 0.1f);

    // The mark lies at 2000 and half the window is 500, so centring it gives 1500.
    list.CenterOn(*list.GetObject().Find("mark"));
    EXPECT_NEAR(list.Offset(), 1500, 0.1f);
}

TEST_F(InterfaceTest, AListShorterThanItsWindowStaysPut)
{
    ScrollView& list = BuildList(400);
    Drag({500, 900}, {500, 100}, 5);
    runtime.input.Scroll(-3);
    RunFrames(5);
    EXPECT_EQ(list.Offset(), 0);

    // Nor when a screen moves it to an item, as the shop, the home tabs and the popups' lists do.
    list.SetOffset(300);
    EXPECT_EQ(list.Offset(), 0);
    list.CenterOn(*list.GetObject().Find("row"));
    EXPECT_EQ(list.Offset(), 0);
    list.GlideTo(500, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(InterfaceTest, ASliderFollowsThePointerAndAnEmptyRangeIsSafe)
{
    Slider& slider =
        *Build("<Slider size='400 100' interactable='true' max='10'><Widget name='fill'/></Slider>").Get<Slider>();
    // The slider spans x 340 to 740, so 640 is three quarters of the way: 7.5 of 10, and a fill
    // 300 wide.
    Tap({640, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    EXPECT_EQ(BoundsOf(slider.GetObject(), "fill").Size().x, 300);

    // One range has no width and the other ends before it starts. Both must hold the value at the
    // minimum and report 0, with no division by the width.
    for (const float max : {3.f, -1.f}) {
        slider.SetRange(3, max);
        Tap({700, 960});
        EXPECT_EQ(slider.Value(), 3);
        EXPECT_EQ(slider.NormalizedValue(), 0);
    }
}

TEST_F(InterfaceTest, AFieldEditsByCharactersBetweenATapAndEnter)
{
    TextField& field = *Build("<InputField text='Zoë' maxLength='4'/>").Get<TextField>();
    int endings = 0;
    field.onEndEdit.Add(field, [&] { ++endings; });

    runtime.input.Type("ignored");
    Tap({540, 960});
    // The backspace removes the whole ë, the next two characters fill the field to its limit of 4,
    // and > no longer fits. Enter ends the edit, so the rest is ignored and the later tap outside
    // does not end it twice.
    runtime.input.Type("\b席<>\nlate");
    RunFrames(1);
    Tap({540, 100});

    EXPECT_EQ(field.GetText(), "Zo席<");
    EXPECT_EQ(endings, 1);
}

}
