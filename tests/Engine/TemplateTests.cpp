/*
 * Builds objects from small pieces of XML and checks what comes out, or the error when nothing
 * can. Templates are defined by name first and then used as elements, while style sheets are
 * written to a folder and read back. The last test builds a model with clips and drives its
 * animator by frames.
 */
#include "Engine/Templates/StyleSheet.h"
#include "Engine/Templates/Xml.h"
#include "Engine/Tween/Animator.h"
#include "Engine/UI/Text.h"
#include "Support/EngineFixture.h"

namespace YmoGames::Tests {

namespace {

class TemplateTest : public EngineFixture {};

// The part is looked up while the component is being constructed, so a widget without a "title"
// already fails in Build.
struct NeedsTitle final : Component {
    using Component::Component;
    Text& title = Bind<Text>("title");
};

}

TEST_F(TemplateTest, AnIncludeTakesParametersOverridesAndSlotContent)
{
    Define("Card", R"(<Template label="none" extra="">
        <Widget size="10" alpha="0.5"><Text name="label" style="title" fontSize="20" text="[{label}]"/><Slot/><Widget if="{extra}" name="extra"/></Widget>
    </Template>)");
    // What the include says goes to the root of the template: its size wins over 10, while the
    // alpha it does not mention stays 0.5. Its child takes the place of the slot.
    const Object& card = Build(R"(<Card label="Hi" size="300 100"><Widget name="inner"/></Card>)");

    const Text& label = *card.Find("label")->Get<Text>();
    EXPECT_EQ(label.GetText(), "[Hi]");
    // The element's own font size is the one that counts, while its style still gives the outline
    // its colour.
    EXPECT_EQ(label.FittedFontSize(), 20);
    EXPECT_EQ(label.outlineColor, Color::FromHex("#7C1426"));
    EXPECT_EQ(card.Get<Widget>()->Size(), Vec2(300, 100));
    EXPECT_EQ(card.Get<Widget>()->alpha, 0.5f);
    EXPECT_TRUE(card.Find("inner"));
    EXPECT_FALSE(card.Find("extra"));
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine)
{
    runtime.factory.AddControllers<NeedsTitle>();
    Define("Loop", "<Template>\n<Loop/></Template>");
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Image picture='nothing'/>", "picture=\"nothing\" names no picture"},
        {"<Image colour='#FFFFFF'/>", "colour=\"#FFFFFF\" means nothing"},
        {"<Image color='@nothing'/>", "there is no colour @nothing"},
        {"<Widget size='wide'/>", "size=\"wide\" has a malformed value"},
        {"<Widget anchor='up'/>", "anchor=\"up\" is not one of its choices"},
        {"<Text style='nothing'/>", "style=\"nothing\" names no style"},
        {"<Gadget/>", "<Gadget> is neither"},
        {"<Widget with='NeedsTitle'><Image name='title'/></Widget>", "<Widget> has no part \"title\""},
        {"<RewardCell icon='nothing'/>", "picture=\"nothing\" names no picture"},
        {"<Node><Sphere/></Node>", "<Sphere> needs the attribute \"radius\""},
        {"<Widget <", "Error parsing"},
        {"<Loop/>", "<Loop> includes itself"},
    };
    for (const auto& [element, message] : mistakes)
        EXPECT_THAT([&] { Build(fmt::format("<Widget>\n{}</Widget>", element)); },
                    FailsWith(fmt::format(".xml:2: {}", message)));
}

// Of two entries of one name the first used to win unseen, and the screens that meant the second were drawn wrong.
TEST_F(TemplateTest, AStyleOrColourIsDefinedOnce)
{
    const std::pair<const char*, const char*> sheets[] = {
        {"<Color name='teal' value='#1DB2AC'/>\n<Color name='teal' value='#1FB8A6'/>", "styles.xml:3: name=\"teal\""},
        {"<Text name='label' fontSize='40'/>\n<Text name='label' fontSize='44'/>", "styles.xml:3: name=\"label\""},
    };
    for (const auto& [entries, message] : sheets) {
        folder.Write("styles.xml", fmt::format("<Styles>\n{}\n</Styles>", entries));
        EXPECT_THAT([&] { StyleSheet(ReadXml(folder.Path() / "styles.xml", "styles.xml")); }, FailsWith(message));
    }
}

TEST_F(TemplateTest, AnAnimatorFollowsBoolsAndSpendsTriggers)
{
    Object& model = Build(R"(<Node>
        <Node name="limb" at="0 1 0"/>
        <Clip name="idle"/>
        <Clip name="walk" loop="true"><Track node="limb" move="0: 0; 1: 2 0 0" ease="linear"/></Clip>
        <Clip name="hop" length="0.5"><Track node="limb" scale="0: 3"/></Clip>
        <Transition to="hop" trigger="jump"/>
        <Transition from="hop" to="idle"/>
        <Transition from="idle" to="walk" when="walking"/>
        <Transition from="walk" to="idle" unless="walking"/>
    </Node>)");
    Animator& animator = *model.Get<Animator>();
    const Object& limb = *model.Find("limb");

    animator.SetBool("walking", true);
    // One frame takes the transition to walk; 90 more are 1.5 s, half-way through the second round
    // of the loop. Half of the move by 2, on top of the resting (0, 1, 0), gives (1, 1, 0).
    RunFrames(1 + 90);
    EXPECT_THAT(limb.position, IsNear(Vec3(1, 1, 0), 1e-3f));

    animator.SetBool("walking", false);
    animator.SetTrigger("jump");
    // The transition to hop names no clip to come from, so it can interrupt walk. After 0.3 s hop,
    // 0.5 s long, still runs; it has no move, so the limb is back in its place.
    RunSeconds(0.3f);
    EXPECT_EQ(limb.scale, Vec3(3));
    EXPECT_EQ(limb.position, Vec3(0, 1, 0));

    RunSeconds(1);
    // Hop has given way to idle, and the spent trigger does not start it again.
    EXPECT_EQ(animator.CurrentClip(), "idle");
    EXPECT_EQ(limb.scale, Vec3(1));
}

}
