/*
 * Simulates and paints a spray of pictures. OnUpdate moves time on through Advance, which emits
 * what has fallen due, moves the particles and drops the expired ones; Paint derives growth,
 * fading and flutter from each particle's age. Any change of the object's activity clears the
 * particles and the clock, so the next update runs the head start afresh.
 */
#include "Engine/Render/ParticleEmitter.h"

#include "Engine/Render/Painter.h"
#include "Engine/Render/PictureLibrary.h"
#include "Engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace YmoGames::inline Engine {

namespace {

// Shares of a particle's life.
constexpr float GrowIn = 0.12f;
constexpr float FadeOut = 0.35f;

constexpr float HeadStartStep = 0.1f;

}

// Having a Widget marks the emitter as flat, so the Widget must be on the object before this is
// constructed.
ParticleEmitter::ParticleEmitter(Object& object)
    : Graphic(object)
    , _random(GetRuntime().cosmeticRandom.Next())
    , _isFlat(object.Get<Widget>() != nullptr)
{
    for (const auto name : Source().Require<std::vector<std::string_view>>("pictures")) {
        if (!_pictures.emplace_back(GetRuntime().assets.Pictures().Find(name)))
            Source().FailAt("pictures", "names no picture");
    }
}

void ParticleEmitter::Paint(Painter& painter) const
{
    // The loop overwrites the painter's transform, so each particle is placed from this copy.
    const Mat4 transform = painter.state.transform;
    const float objectScale = glm::length(transform[0]);
    for (const Particle& particle : _particles) {
        // Stays below 1, because Advance removes a particle once its age reaches its life.
        const float age = particle.age / particle.life;
        Vec2 scale(objectScale * particle.size / _size.y * std::min(age / GrowIn, 1.f)
                   * std::lerp(1.f, _endScale, age));
        // The cosine passes through zero to negative values, which squeezes the picture and then
        // flips it.
        if (_flutters)
            scale.y *= std::cos(glm::radians(particle.angle) * 1.7f);

        Brush brush(particle.color.Faded(std::min((1 - age) / FadeOut, 1.f)));
        brush.glows = _glows;
        // Every particle is drawn at the largest size and scaled down, so they all share one sprite.
        const Vec2 size = particle.picture->size / particle.picture->size.x * _size.y;
        painter.state.transform =
            painter.FacingViewer(TransformPoint(transform, particle.position), particle.angle, scale);
        painter.Draw(*particle.picture, Rect::Around(Vec2(0), size), brush);
    }
}

void ParticleEmitter::OnUpdate(float deltaTime)
{
    // Runs in small steps before the test for a cover, so even a covered stream appears already
    // filled.
    while (_time < _headStart)
        Advance(HeadStartStep);
    // An endless stream on the canvas is ambient: it holds still while a sheet covers it.
    if (_isFlat && _duration == 0 && GetRuntime().canvas.IsCovered(GetObject()))
        return;
    Advance(deltaTime);
}

void ParticleEmitter::Advance(float deltaTime)
{
    _time += deltaTime;
    if (_time >= _delay) {
        const double running = _duration > 0 ? std::min<double>(_time - _delay, _duration) : _time - _delay;
        // Counts the total due since the start, so fractions are not lost between frames: a burst
        // of 5 and a rate of 10 make 7 due after 0.25 seconds.
        for (const auto due = _burst + static_cast<int64_t>(running * _rate); _emitted < due; ++_emitted)
            Emit();
    }

    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        // The exponential makes drag alone slow a particle equally in one long step or several
        // short ones.
        particle.velocity = (particle.velocity + _gravity * deltaTime) * std::exp(-_drag * deltaTime);
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::OnActiveChanged(bool)
{
    _particles.clear();
    _time = 0;
    _emitted = 0;
}

void ParticleEmitter::Emit()
{
    const Vec3 place{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)};
    const Vec3 direction = RandomDirection();
    _particles.push_back({
        .position = place * _area,
        .velocity = _velocity + direction * Between(_speed),
        .age = 0,
        .life = Between(_life),
        .size = Between(_size),
        .angle = _spin != 0 ? _random.Range(0.f, 360.f) : 0,
        .spin = _random.Range(-_spin, _spin),
        .color = _random.Pick(_colors),
        .picture = _random.Pick(_pictures),
    });
}

Vec3 ParticleEmitter::RandomDirection()
{
    const float heading = glm::radians(_random.Range(0.f, 360.f));
    const float depth = _isFlat ? 0 : _random.Range(-1.f, 1.f);
    // An even depth and an even heading spread directions evenly over the sphere. The root keeps
    // the length at 1: depth 0.6 leaves 0.8 for the plane.
    return {Vec2(std::cos(heading), std::sin(heading)) * std::sqrt(1 - depth * depth), depth};
}

}
