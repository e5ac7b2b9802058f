#pragma once

#include "Engine/Audio/Score.h"
#include "Engine/Core/Math.h"

#include <span>

// Makes our sounds from their scores. It runs while the game is built, so that starting it costs nothing.
namespace YmoGames::inline Engine::Synthesizer {

inline constexpr int SampleRate = 44100;

// Left and right. A loop's last echoes ring on into its beginning; any other sound starts and ends in silence.
std::vector<Vec2> Render(const Score& score);

std::string EncodeWav(std::span<const Vec2> samples);

}
