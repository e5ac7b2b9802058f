/*
 * Renders short scores written as text, measures the pitch, peak and ends of the samples, and
 * checks that a bad score fails with its line.
 */
#include "Engine/Audio/Synthesizer.h"
#include "Support/EngineFixture.h"

namespace YmoGames::Tests {

namespace {

std::vector<Vec2> Play(std::string_view text)
{
    Score score;
    score.Read(text, "test");
    return Synthesizer::Render(score);
}

}

TEST(Synthesizer, ANoteHasItsPitchLoudnessAndNoClick)
{
    const auto samples = Play("instrument tone sustain=1\nset step=0.5 loudness=-20\ntone: A4 -");

    int risingCrossings = 0;
    // The note and its hold fill two steps of 0.5 s, so a wave that rises through zero once a
    // period does so 440 times in this second.
    for (int i = 1; i < Synthesizer::SampleRate; ++i)
        risingCrossings += samples[i - 1].x < 0 && samples[i].x >= 0;
    EXPECT_NEAR(risingCrossings, 440, 1);
    // 0.1 lies 20 dB below 1, and a sine with that root mean square peaks at 0.1 times the root of
    // 2.
    EXPECT_NEAR(std::ranges::max(samples, {}, [](Vec2 sample) { return sample.x; }).x, 0.1414f, 0.002f);
    EXPECT_NEAR(samples.front().x, 0, 1e-3f);
    EXPECT_NEAR(samples.back().x, 0, 1e-3f);
}

TEST(Synthesizer, ALoopRepeatsShortTracksAndRingsOnOverItsSeam)
{
    Score score;
    score.Read("instrument a sustain=1 release=0.5\ninstrument b\nset step=0.25 loop=1\na: . . . C3\nb: C5+E5 .",
               "test");
    const auto samples = Synthesizer::Render(score);

    // Track b has two steps against four in a, so its chord of two is played twice: 2 * 2 + 1 = 5
    // notes.
    EXPECT_EQ(score.Notes().size(), 5u);
    EXPECT_EQ(std::ssize(samples), Synthesizer::SampleRate);
    EXPECT_NEAR(samples.back().x, samples.front().x, 0.005f);
}

TEST(Synthesizer, AMistakeNamesItsLine)
{
    for (const char* line : {"a: H4", "a: . -", "b: C4", "set tempo=1", "instrument a gain=loud"})
        EXPECT_THAT([&] { Play(fmt::format("instrument a\n\n{}", line)); }, FailsWith("test:3: ")) << line;
}

}
