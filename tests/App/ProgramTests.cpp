/*
 * Runs the built game and its driver through a shell and judges them by exit status, output and
 * error text. Run does the work: it writes the input file, starts the command inside a temporary
 * folder and reads back the files that the shell redirected to. ExpectRefusal builds on it for
 * runs that must fail with a single line of explanation.
 */
#include "Engine/Assets.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Strings.h"
#include "Platform/Files/FolderLock.h"
#include "Support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace YmoGames::Tests {

namespace {

using testing::HasSubstr;

// Starts the built programs as a user would, from a folder of their own and with no display or sound device.
class GlProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    Outcome Run(std::string_view command, std::string_view input = "") const
    {
        home.Write("in", input);
        // env -i drops the caller's environment, so a display or setting of the machine can't
        // change the result. The command follows env's own assignments, which lets it begin with
        // more of them, such as SDL_VIDEODRIVER=dummy.
        const std::string line = fmt::format(
            "cd '{0}' && env -i HOME='{0}' PATH='{1}':/usr/bin:/bin SDL_AUDIODRIVER=none {2} <in >out 2>err",
            home.Path().string(), programs.string(), command);
        const int status = std::system(line.c_str());
        // std::system returns a wait status, from which the exit code has to be extracted.
        return {WEXITSTATUS(status), ReadRequiredFile(home.Path() / "out"), ReadRequiredFile(home.Path() / "err")};
    }

    void ExpectRefusal(std::string_view command, const std::string& reason, std::string_view input = "") const
    {
        const Outcome outcome = Run(command, input);
        EXPECT_NE(outcome.status, 0) << command;
        // ElementsAre with one matcher demands exactly one line, so extra noise on the error
        // stream fails too.
        EXPECT_THAT(Split(outcome.errors, "\n"), testing::ElementsAre(HasSubstr(reason))) << command;
    }

    TempFolder home;
    std::filesystem::path programs = Assets::DefaultRoot().parent_path();
};

}

TEST_F(GlProgramTest, WhatKeepsTheGameFromStartingIsSaidInOneLine)
{
    ExpectRefusal("mivora --frobnicate", "unknown option --frobnicate");
    ExpectRefusal("mivora --size 540", "--size takes WxH");
    ExpectRefusal("mivora --data-dir", "--data-dir needs a value");
    ExpectRefusal("mivora", "cannot open a display");
    ExpectRefusal("SDL_VIDEODRIVER=dummy mivora", "OpenGL ES 3.0 is not available");

    // Copied away from its folder, the program no longer finds its assets beside it.
    std::filesystem::copy_file(programs / "mivora", home.Path() / "lonely");
    ExpectRefusal("./lonely", "cannot read");

    // The test itself holds the lock until the end of the scope. The relative name in the command
    // means the same folder, because Run changes to home first.
    const Platform::FolderLock firstCopy(home.Path() / "taken");
    ExpectRefusal("mivora --data-dir taken", "another copy of the game is using taken");
}

TEST_F(GlProgramTest, TheGameRunsWithoutSoundAndEndsCleanlyOnASignal)
{
    // The loop polls the err file that Run redirects to, and stops when the first frame is
    // reported or the game has died. Then the game gets a signal, and wait passes on its exit
    // code, so 0 means that it handled the signal and ended by itself.
    const Outcome outcome =
        Run("SDL_VIDEODRIVER=offscreen sh -c 'mivora --verbose --size 180x320 & "
            "while kill -0 $! && ! grep -q \"first frame\" err; do sleep 0.05; done; kill $!; wait $!'");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.errors, HasSubstr("playing without sound"));
}

TEST_F(GlProgramTest, TheDriverStopsAtACommandThatFails)
{
    ExpectRefusal("mivora-drive", "line 2: no widget named \"nothing\"", "wait 0.1\ntap nothing\ndump\n");
    ExpectRefusal("mivora-drive", "unknown command", "dance\n");
    ExpectRefusal("mivora-drive", "usage: press X Y", "press 1\n");
    // Many number parsers accept "nan", so this pins down that the driver refuses it.
    ExpectRefusal("mivora-drive", "not a number", "wait nan\n");
    ExpectRefusal("mivora-drive", "no popup", "open Nothing\n");

    const Outcome outcome = Run("mivora-drive", "dump\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(Json::Parse(outcome.output).value()["widgets"].Dump(), HasSubstr(R"("name":"logo")"));
}

TEST_F(GlProgramTest, TheSameScriptAndSeedGiveTheSamePicture)
{
    int run = 0;
    const auto take = [&](int seed) {
        // The run number gives each take its own data and services folders, so nothing saved by
        // one run can alter the next; only the seed differs on purpose.
        const std::string command = fmt::format(
            "mivora-drive --seed {0} --data-dir data{1} --services-dir services{1} --config-dir config", seed, ++run);
        EXPECT_EQ(Run(command, "open PopupProfileCtrl\nmonkey 3\nshot picture.png\n").status, 0);
        // Each take overwrites picture.png, so the bytes are read before the next one starts.
        return ReadRequiredFile(home.Path() / "picture.png");
    };
    const std::string first = take(7);
    // Comparing inside EXPECT_TRUE keeps the raw picture bytes out of a failure message.
    EXPECT_TRUE(take(7) == first);
    EXPECT_FALSE(take(8) == first);
}

}
