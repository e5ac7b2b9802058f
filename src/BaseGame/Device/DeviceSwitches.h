#pragma once

#include "Engine/UI/Toggle.h"

namespace YmoGames::Mivora::inline Device {

// The music, sound and haptics switches that the settings and the pause popup share. A flip changes the setting, and
// the switch then shows what the device record holds.
struct DeviceSwitches {
    Toggle& music;
    Toggle& sound;
    Toggle& vibration;

    void Show() const;
    void FlipMusic() const;
    // Switched on, the sound answers with a click.
    void FlipSound() const;
    void FlipVibration() const;
};

}
