/*
 * Reads one or more score files into a single score, renders it and writes a WAV file.
 */
#include "Engine/Audio/Synthesizer.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"

#include <fstream>

int main(int argc, char** argv)
try {
    using namespace YmoGames;

    if (argc < 3)
        throw Error("usage: mivora-synth SCORE... OUTPUT.wav");

    Score score;
    // Leaves out the program name and the output: with argc 4, argv[1] and argv[2] are scores.
    for (const char* path : std::span(argv + 1, argc - 2))
        score.Read(ReadRequiredFile(path), path);

    const char* output = argv[argc - 1];
    // Flushing before the test lets a late write error, such as a full disk, show in the stream's
    // state.
    if (!(std::ofstream(output, std::ios::binary) << Synthesizer::EncodeWav(Synthesizer::Render(score)) << std::flush))
        throw Error("cannot write {}", output);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "mivora-synth: {}\n", error.what());
    return 1;
}
