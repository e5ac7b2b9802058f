#include "Drive/Monkey.h"

#include "Drive/Survey.h"

namespace YmoGames::Mivora::Drive {

namespace {

constexpr float LongestPause = 0.5f;
constexpr float LongestAbsence = 600;
constexpr std::string_view Keystrokes[] = {"a", "Zoë 7", "<color=red>", "\b\b\b", "\n"};

}

void Monkey::Play(double seconds)
{
    const Runtime& runtime = _driver.GetRuntime();
    const double end = runtime.clock.now + seconds;
    _driver.SetBackground(false);
    while (!runtime.clock.HasReached(end) && !runtime.WantsToQuit()) {
        Act();
        _driver.Wait(_random.Range(0.f, LongestPause));
    }
}

void Monkey::Act()
{
    const int percent = _random.Range(0, 100);
    if (percent < 2)
        return LeaveAndReturn();
    if (percent < 6)
        return _driver.Type(_random.Pick(Keystrokes));
    if (percent < 35)
        return Drag();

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
    for (int frame = 1; frame <= frames; ++frame)
        _driver.Move(glm::mix(from, to, static_cast<float>(frame) / frames));
    _driver.Release();
}

void Monkey::LeaveAndReturn()
{
    _driver.SetBackground(true);
    _driver.MoveClock(_random.Range(1.f, LongestAbsence));
    _driver.SetBackground(false);
}

Vec2 Monkey::AnyPoint()
{
    const Vec2 screen = _driver.GetRuntime().canvas.Pixels();
    return {_random.Range(0.f, screen.x), _random.Range(0.f, screen.y)};
}

// Blind taps would mostly hit the background.
Vec2 Monkey::LikelyTarget()
{
    std::vector<SeenWidget> widgets = Survey(_driver.GetRuntime());
    std::erase_if(widgets, [](const SeenWidget& seen) { return !seen.isTappable; });
    return widgets.empty() || _random.Chance(0.2f) ? AnyPoint() : _random.Pick(widgets).pixels.Center();
}

}
