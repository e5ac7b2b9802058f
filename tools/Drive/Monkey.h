#pragma once

#include "Drive/Driver.h"
#include "Drive/MonkeyChecks.h"
#include "Platform/LocalLine.h"

#include <set>

namespace YmoGames::Mivora::Drive {

// What the monkey may upset besides the screen: the answers of the services and the connection, which lies in a
// file named "offline" in the services folder.
struct Mischief {
    Platform::Outages& outages;
    std::filesystem::path servicesFolder;
};

// A player without a plan: taps, double taps, drags, typing and stays in the background, all from one seed. With
// mischief it also moves the wall clock by minutes to months, and makes the services fail, lag or fall silent. After
// every action it checks that no balance has fallen below zero, and it samples what the game holds as it goes; a
// failed check throws Error.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed, std::optional<Mischief> mischief = {})
        : _driver(driver)
        , _random(seed)
        , _mischief(std::move(mischief))
    {
    }

    // For that long on the game's own clock, or until the game ends.
    void Play(double seconds);
    // Mends whatever the mischief broke, as a connection and services that come back would.
    void MakePeace();

    int64_t Actions() const { return _actions; }
    double PlayedSeconds() const { return _played; }
    // Every popup that stood at some point, by class name.
    const std::set<std::string>& PopupsSeen() const { return _popupsSeen; }
    // One for every minute of play, from the start to the end.
    const std::vector<Footprint>& Footprints() const { return _footprints; }

private:
    void Act();
    void Drag();
    void LeaveAndReturn();
    void JumpClock();
    void UpsetService();
    void SetOnline(bool online);
    void Check();
    Vec2 AnyPoint();
    Vec2 LikelyTarget();

    Driver& _driver;
    Random _random;
    std::optional<Mischief> _mischief;
    int64_t _actions = 0;
    double _played = 0;
    double _nextSample = 0;
    std::vector<Footprint> _footprints;
    std::set<std::string> _popupsSeen;
};

// The monkey's figures: actions, seconds of play, the popups it met, samples, the footprint at the start, the middle
// and the end, and the floors of the two halves after the warm-up.
Json DescribeMonkey(const Monkey& monkey);

}
