/*
 * Pins the JSON, random number and UTF-8 helpers to exact results, without a fixture.
 */
#include "Engine/Core/Json.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"

#include <gtest/gtest.h>

#include <set>

namespace YmoGames::Tests {

TEST(Json, KeepsMemberOrderAndWholeNumbersThroughARoundTrip)
{
    // The first number is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one.
    const std::string text = R"({"z":9007199254740993,"a":[true,null,-1.5],"m":{"é":"\"\n"}})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
}

TEST(Json, RefusesMalformedAndBottomlessTexts)
{
    // The last text nests 100'000 lists and has to be refused without exhausting the stack.
    for (const std::string& text :
         {std::string("{"), std::string(), std::string("[1] x"), std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
}

TEST(Random, FollowsThePublishedSequenceAndKeepsToItsBounds)
{
    EXPECT_EQ(Random(1234567).Next(), 6457827717110365317u);

    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-2, 2));
    // The upper bound is left out, except that equal bounds return their own value.
    EXPECT_EQ(seen, std::set({-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Strings, Utf8SurvivesARoundTripAndBadBytesAreReplaced)
{
    EXPECT_EQ(DecodeUtf8("aé席🎬"), U"aé席🎬");
    EXPECT_EQ(EncodeUtf8(U"aé席🎬"), "aé席🎬");
    EXPECT_EQ(DecodeUtf8("a\xFFz"), U"a\uFFFDz");
}

}
