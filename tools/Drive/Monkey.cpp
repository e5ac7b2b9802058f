/*
 * Plays at random in a loop of acting, checking and waiting, until the game time is used up or the
 * game wants to quit. The choices come from one generator, so the order of the draws is part of
 * what a seed means: adding or moving a draw changes the run that follows. Mischief works outside
 * the driver, on a shared table of outages and a flag file. The footprints gathered on the way are
 * judged for growth when Play ends, and DescribeMonkey sums them up.
 */
#include "Drive/Monkey.h"

#include "Drive/PopupCatalog.h"
#include "Drive/Survey.h"
#include "Engine/Core/Error.h"

#include <cmath>
#include <ctime>
#include <fstream>

namespace YmoGames::Mivora::Drive {

namespace {

constexpr float LongestPause = 0.5f;
constexpr float LongestAbsence = 600;
constexpr float LongestNight = 10 * 3600;
constexpr double SampleInterval = 60;
constexpr float ClockJumpChance = 0.005f;
constexpr float OutageChance = 0.005f;
// Offline lasts about ten seconds of play, an outage of a service about a minute.
constexpr float ReconnectChance = 0.03f;
// Rolled once for an action, not for a second: 0.006 means a repair after about 167 actions on
// average.
constexpr float RepairChance = 0.006f;
constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double Day = 24 * Hour;
constexpr std::string_view Keystrokes[] = {"a", "Zoë 7", "<color=red>", "\b\b\b", "\n"};

// The operations that the monkey takes down, each by the beginning of its name.
constexpr std::string_view Services[] = {
    "mediation.load", "mediation.load/Rewarded",
    "mediation.show", "mobileAds.load",
    "mobileAds.show", "cloud.load",
    "cloud.save",     "accounts",
    "remoteConfig",   "analytics",
};

// Seconds from now to a moment just before the next local month begins.
double ToMonthsEnd(Platform::UnixTime now, double before)
{
    // mktime puts the fields in order, so month 12 becomes January of the next year, and a
    // tm_isdst of -1 lets it work out summer time itself. The result is negative when the month
    // ends sooner than the margin: 10 s before the end with a margin of 20 gives -10.
    const auto time = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_mon += 1;
    local.tm_mday = 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local) - time) - before;
}

}

void Monkey::Play(double seconds)
{
    const Runtime& runtime = _driver.GetRuntime();
    const double start = runtime.clock.now;
    const double end = start + seconds;
    // In the background no frame runs, so the game's clock would stand still and the loop would
    // never reach its end.
    _driver.SetBackground(false);
    while (!runtime.clock.HasReached(end) && !runtime.WantsToQuit()) {
        // The due time starts at 0, so the first pass samples at once. It is kept between calls,
        // so several short plays do not each start with a sample.
        if (runtime.clock.HasReached(_nextSample)) {
            _footprints.push_back(MeasureFootprint(_driver.GetRuntime()));
            _nextSample = runtime.clock.now + SampleInterval;
        }
        Act();
        ++_actions;
        Check();
        for (std::string& name : OpenPopupNames())
            _popupsSeen.insert(std::move(name));
        _driver.Wait(_random.Range(0.f, LongestPause));
    }
    _played += runtime.clock.now - start;
    // A last sample puts the end of the run on record. Growth is then judged over the samples of
    // every Play so far, not of this one alone.
    _footprints.push_back(MeasureFootprint(_driver.GetRuntime()));
    if (auto grown = FindGrowth(_footprints))
        throw Error("after {} actions, at {:.0f} s of play: {}", _actions, runtime.clock.now, *grown);
}

void Monkey::MakePeace()
{
    if (!_mischief)
        return;
    // Empties the whole shared table, including outages that were there before the monkey came.
    _mischief->outages.clear();
    SetOnline(true);
}

void Monkey::Act()
{
    // A clock jump or an upset takes the place of the player's action. Reconnecting and repairing
    // do not, so the player still acts after them. A repair drops the entry that comes first in
    // the table's own order, which need not be the oldest.
    if (_mischief) {
        if (_random.Chance(ClockJumpChance))
            return JumpClock();
        if (_random.Chance(OutageChance))
            return UpsetService();
        if (_random.Chance(ReconnectChance))
            SetOnline(true);
        if (!_mischief->outages.empty() && _random.Chance(RepairChance))
            _mischief->outages.erase(_mischief->outages.begin());
    }

    // The thresholds give about 2% leaving, 4% typing, 29% dragging, 15% double taps and 50%
    // single taps.
    const int percent = _random.Range(0, 100);
    if (percent < 2)
        return LeaveAndReturn();
    if (percent < 6)
        return _driver.Type(_random.Pick(Keystrokes));
    if (percent < 35)
        return Drag();

    // Chosen once, so the second tap of a pair lands on the same point even if the first has
    // opened something there.
    const Vec2 target = LikelyTarget();
    for (int taps = percent < 50 ? 2 : 1; taps > 0; --taps)
        _driver.TapAt(target);
}

void Monkey::Drag()
{
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const int frames = _random.Range(1, 20);
    _driver.Press(from);
    // Counting from 1 makes the last fraction exactly 1, so the drag reaches its target before
    // Release lifts the pointer there.
    for (int frame = 1; frame <= frames; ++frame)
        _driver.Move(glm::mix(from, to, static_cast<float>(frame) / frames));
    _driver.Release();
}

// Now and then the player is away for a whole night.
void Monkey::LeaveAndReturn()
{
    // Only the wall clock moves while the game is paused, so the absence does not count as seconds
    // of play.
    _driver.SetBackground(true);
    _driver.MoveClock(_random.Range(1.f, _random.Chance(0.1f) ? LongestNight : LongestAbsence));
    _driver.SetBackground(false);
}

// The clock of the device moves under the running game: forward by minutes to a week, to the turn of the month, or
// back, as when the player sets it by hand.
void Monkey::JumpClock()
{
    switch (_random.Range(0, 6)) {
    case 0: return _driver.MoveClock(_random.Range(1, 60) * Minute);
    case 1: return _driver.MoveClock(_random.Range(1, 13) * Hour);
    // A day give or take a few minutes, to come back just before or just after a 24-hour wait is
    // over.
    case 2: return _driver.MoveClock(Day + _random.Range(-5, 6) * Minute);
    case 3: return _driver.MoveClock(7 * Day);
    case 4: return _driver.MoveClock(ToMonthsEnd(_driver.Now(), _random.Range(1, 30)));
    default: return _driver.MoveClock(-_random.Range(1, 180) * Minute);
    }
}

// A service fails, answers late, or never answers, until it is repaired; or the connection goes.
void Monkey::UpsetService()
{
    if (_random.Chance(0.25f))
        return SetOnline(false);

    using Kind = Platform::Outage::Kind;
    const Kind kind = _random.Pick(std::array{Kind::Fails, Kind::Slow, Kind::NeverAnswers});
    const float delay = kind == Kind::Slow ? _random.Range(1.f, 20.f) : 0.f;
    // A second upset of the same service replaces the first. The delay is above zero only for the
    // slow kind.
    _mischief->outages[std::string(_random.Pick(Services))] = {kind, delay};
}

void Monkey::SetOnline(bool online)
{
    // The connection is the presence of this file, so repeated calls do no harm. It is written
    // only if the folder exists, since a file stream creates no folders.
    const std::filesystem::path flag = _mischief->servicesFolder / "offline";
    std::error_code ignored;
    if (online)
        std::filesystem::remove(flag, ignored);
    else if (std::filesystem::is_directory(_mischief->servicesFolder, ignored))
        std::ofstream(flag) << "away\n";
}

void Monkey::Check()
{
    // The throw leaves Play before its time is added, so PlayedSeconds does not include the run
    // that failed.
    if (auto negative = FindNegativeBalance())
        throw Error("after {} actions, at {:.0f} s of play: {}", _actions, _driver.GetRuntime().clock.now, *negative);
}

Json DescribeMonkey(const Monkey& monkey)
{
    const auto describe = [](const Footprint& sample) {
        return Json(Json::Members{{"seconds", std::round(sample.seconds)},
                                  {"objects", sample.objects},
                                  {"components", sample.components},
                                  {"routines", sample.routines},
                                  {"tweens", sample.tweens},
                                  {"calls", sample.calls},
                                  {"heapBytes", sample.heapBytes}});
    };
    const std::vector<Footprint>& samples = monkey.Footprints();
    Json::Array footprints;
    // Five samples give indexes 0, 2 and 4; a single one is listed three times.
    if (!samples.empty())
        for (const size_t index : {size_t{0}, samples.size() / 2, samples.size() - 1})
            footprints.push_back(describe(samples[index]));
    Json::Array floors;
    if (const auto found = FindFloors(samples))
        floors = {describe(found->early), describe(found->late)};
    return Json::Members{{"actions", monkey.Actions()},
                         {"seconds", std::round(monkey.PlayedSeconds())},
                         {"popupsSeen", monkey.PopupsSeen().size()},
                         {"samples", samples.size()},
                         {"footprints", std::move(footprints)},
                         {"floors", std::move(floors)}};
}

Vec2 Monkey::AnyPoint()
{
    const Vec2 screen = _driver.GetRuntime().canvas.Pixels();
    // Braces fix the order of the two draws, x before y, which keeps a seed repeatable.
    return {_random.Range(0.f, screen.x), _random.Range(0.f, screen.y)};
}

// Blind taps would mostly hit the background.
Vec2 Monkey::LikelyTarget()
{
    std::vector<SeenWidget> widgets = Survey(_driver.GetRuntime());
    std::erase_if(widgets, [](const SeenWidget& seen) { return !seen.isTappable; });
    // With nothing to tap, the chance is not even drawn. Otherwise about one tap in five is still
    // blind.
    return widgets.empty() || _random.Chance(0.2f) ? AnyPoint() : _random.Pick(widgets).pixels.Center();
}

}
