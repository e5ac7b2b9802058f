/*
 * Measures what the game holds, and decides whether that has grown or a balance has dropped below
 * zero. Growth is judged on floors: the warm-up is dropped, the remaining samples are cut in two
 * by count, and the lowest figures of the halves are compared, so a passing peak does not matter.
 * The samples must be in order of time. Balances are read from the managers that exist at that
 * moment, and those that do not are passed over.
 */
#include "Drive/MonkeyChecks.h"

#include "Features/Currency/CurrencyManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/Roulette/RouletteManager.h"

#include <malloc.h>

#include <algorithm>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// The conditions are nested because a preprocessor without __has_feature could not parse a call to
// it, even behind a false &&.
#define MIVORA_ASAN 1
#endif
#endif

namespace YmoGames::Mivora::Drive {

namespace {

constexpr double WarmUp = 600;
// Five for each half at least. At one sample a minute, and with the warm-up, that takes about 19
// minutes of play.
constexpr size_t FewestSamples = 10;
// Allowed rise of the floor: a quarter, and a little more for small counts.
constexpr double GrowthShare = 1.25;
constexpr size_t SpareObjects = 200;
constexpr size_t SpareBytes = size_t{8} << 20;

// The object itself counts too, so a bare scene root gives 1.
size_t CountObjects(const Object& object)
{
    size_t count = 1;
    for (const auto& child : object.Children())
        count += CountObjects(*child);
    return count;
}

size_t HeapBytes()
{
#ifdef MIVORA_ASAN
    // The sanitizer puts its own allocator in place of malloc, so the C library's figures would
    // not cover the game's blocks.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct Balance {
    std::string name;
    int64_t value;
};

std::vector<Balance> Balances()
{
    std::vector<Balance> balances;
    if (const auto* wallet = CurrencyManager::Instance()) {
        const CurrencyDbModel& data = wallet->dataModel;
        balances.push_back({"gold", data.gold});
        balances.push_back({"tickets", data.ticket});
        balances.push_back({"hearts", data.heart});
        for (size_t index = 0; index < data.listBooster.size(); ++index)
            balances.push_back({fmt::format("booster {}", index), data.listBooster[index]});
        for (size_t index = 0; index < data.listBoosterPre.size(); ++index)
            balances.push_back({fmt::format("pre-booster {}", index), data.listBoosterPre[index]});
    }
    if (const auto* wheel = EventSpinManager::Instance()) {
        balances.push_back({"event tickets", wheel->dataModel.spinTicket});
        balances.push_back({"event points", wheel->dataModel.rewardPoint});
    }
    if (const auto* roulette = RouletteManager::Instance())
        balances.push_back({"bonus spins", roulette->dataModel.spinBonus});
    return balances;
}

// Each field finds its minimum on its own, so the result may match no single sample: 5 objects
// with 9 calls and 7 objects with 3 calls give 5 and 3. The span must not be empty, and the time
// stays that of its first sample.
Footprint Floor(std::span<const Footprint> samples)
{
    Footprint floor = samples.front();
    for (const Footprint& sample : samples) {
        floor.objects = std::min(floor.objects, sample.objects);
        floor.components = std::min(floor.components, sample.components);
        floor.routines = std::min(floor.routines, sample.routines);
        floor.tweens = std::min(floor.tweens, sample.tweens);
        floor.calls = std::min(floor.calls, sample.calls);
        floor.heapBytes = std::min(floor.heapBytes, sample.heapBytes);
    }
    return floor;
}

// The share governs large counts and the spare small ones: with a spare of 200, a floor of 100 may
// rise to 325 and one of 10000 to 12700.
std::optional<std::string> Growth(size_t before, size_t after, size_t spare, std::string_view name)
{
    if (static_cast<double>(after) <= static_cast<double>(before) * GrowthShare + static_cast<double>(spare))
        return {};
    return fmt::format("the floor of {} rose from {} to {}", name, before, after);
}

}

Footprint MeasureFootprint(Runtime& runtime)
{
    return {.seconds = runtime.clock.now,
            .objects = CountObjects(runtime.scene.Root()),
            .components = runtime.scene.ComponentCount(),
            .routines = runtime.routines.Count(),
            .tweens = runtime.tweens.Count(),
            .calls = runtime.calls.Count(),
            .heapBytes = HeapBytes()};
}

std::optional<std::string> FindNegativeBalance()
{
    // Only the first one found is reported, in the order in which Balances lists them.
    for (const Balance& balance : Balances())
        if (balance.value < 0)
            return fmt::format("{} is {}", balance.name, balance.value);
    return {};
}

std::optional<Floors> FindFloors(std::span<const Footprint> footprints)
{
    // The warm-up counts from the first sample, not from zero. An empty span is fine, as the
    // condition that reads its front never runs.
    const auto warm = std::ranges::find_if(
        footprints, [&](const Footprint& sample) { return sample.seconds >= footprints.front().seconds + WarmUp; });
    const std::span<const Footprint> settled(warm, footprints.end());
    if (settled.size() < FewestSamples)
        return {};
    // With an odd count the later half gets the extra sample: 11 are cut into 5 and 6.
    return Floors{Floor(settled.first(settled.size() / 2)), Floor(settled.subspan(settled.size() / 2))};
}

std::optional<std::string> FindGrowth(std::span<const Footprint> footprints)
{
    const auto floors = FindFloors(footprints);
    if (!floors)
        return {};
    const auto& [early, late] = *floors;
    // The first kind that exceeds its bound ends the comparison, so the message names one kind
    // even if several grew.
    if (auto grown = Growth(early.objects, late.objects, SpareObjects, "objects"))
        return grown;
    if (auto grown = Growth(early.components, late.components, SpareObjects, "components"))
        return grown;
    if (auto grown = Growth(early.routines, late.routines, SpareObjects, "routines"))
        return grown;
    if (auto grown = Growth(early.calls, late.calls, SpareObjects, "calls"))
        return grown;
    return Growth(early.heapBytes, late.heapBytes, SpareBytes, "heap bytes");
}

}
