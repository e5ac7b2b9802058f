#include "Engine/Core/Log.h"
#include "Fuzz/Door.h"

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

constexpr const char* Door = MIVORA_FUZZ_DOOR;

}

// With MIVORA_FUZZ_SEEDS set to a folder, writes the door's seeds there and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The game's complaints about the data are expected, and would drown libFuzzer's own lines.
    YmoGames::Log::Redirect([](YmoGames::Log::Level, std::string_view) {});
    const char* folder = std::getenv("MIVORA_FUZZ_SEEDS");
    if (!folder)
        return 0;
    for (const std::string& seed : YmoGames::Mivora::Fuzz::Seeds(Door))
        std::ofstream(fmt::format("{}/seed-{:016x}", folder, std::hash<std::string>()(seed)), std::ios::binary) << seed;
    std::exit(0);
}

// One door for each program, named when it is built. Data that leaves the game unable to finish its start is a
// fault as much as a crash is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto outcome = YmoGames::Mivora::Fuzz::Feed(Door, {reinterpret_cast<const char*>(data), size});
    if (outcome.taken && !outcome.started) {
        std::fputs("the game did not come to the end of its start\n", stderr);
        std::abort();
    }
    return 0;
}
