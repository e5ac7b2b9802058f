#pragma once

#include "Engine/Scene/Object.h"

#include <vector>

namespace YmoGames::Mivora::inline Gameplay {

class MapPosCtrl;

// Keeps an effect for as long as the routine that shows it, however that routine ends: a cleared board ends its
// routines, and with them their effects. A routine may be ended while the scene tidies up, so an effect that outlives
// its routine is taken away on the next frame.
class EffectScope {
public:
    EffectScope() = default;
    EffectScope(EffectScope&& other) noexcept = default;
    EffectScope& operator=(EffectScope&& other) noexcept;
    EffectScope(const EffectScope&) = delete;
    EffectScope& operator=(const EffectScope&) = delete;
    ~EffectScope();

    void Add(Object& effect) { _effects.emplace_back(effect); }
    // Fades the effects out and then takes them away.
    void End(float fadeTime);

private:
    std::vector<Handle<Object>> _effects;
};

// What the level start shows as it hands out its extras.
enum class BoosterFlourish { WinStreak, X2Ticket, Time, Jump };

// The short-lived effects of the boosters and of the level start. Each comes from a template of its own in
// templates/Gameplay, plays once and then goes; the board's looks and timings stay with the routines that call them.
namespace GameplayEffects {

// Snow over the board and frost at the edges of the screen while the Time booster holds the clock.
EffectScope ShowFreeze(Object& world);
// Sparkles left in the air behind a jumping person, for as long as the flight.
void ShowJumpTrail(Object& world, Object& person, float duration);
void ShowJumpLanding(Object& world, Vec3 position);
// A shimmer running up the column that the Area booster adds.
void ShowAreaColumn(Object& world, const std::vector<MapPosCtrl*>& newCells);
// A volley of rockets over the stage; the second of a win is mirrored, so that the two fill the sky between them.
void ShowFireworks(Object& stage, bool mirrored);
// The extra pops up in the middle of the screen and flies to where it takes effect.
void ShowBoosterFlourish(BoosterFlourish flourish, int32_t amount);

}

}
