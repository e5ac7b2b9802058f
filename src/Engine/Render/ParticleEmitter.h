#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Render/Picture.h"
#include "Engine/UI/Graphic.h"

namespace YmoGames::inline Engine {

// Throws small pictures about, in its object's own space, on the canvas or in the world. It plays from the start
// whenever its object is shown: first a burst, then a steady rate for as long as its duration.
class ParticleEmitter final : public Graphic {
public:
    explicit ParticleEmitter(Object& object);

    size_t Count() const { return _particles.size(); }

    void Paint(Painter& painter) const override;
    bool IsMoving() const override { return true; }

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        Color color;
        const Picture* picture;
    };

    void OnUpdate(float deltaTime) override;
    void OnActiveChanged(bool active) override;

    void Advance(float deltaTime);
    void Emit();
    float Between(Vec2 range) { return _random.Range(range.x, range.y); }
    Vec3 RandomDirection();

    Random _random;
    std::vector<const Picture*> _pictures;
    std::vector<Color> _colors = Read("colors", std::vector<Color>(1));
    bool _glows = Read("glow", false);
    // Pieces of paper turn over as they fall.
    bool _flutters = Read("flutter", false);
    bool _isFlat;

    int _burst = Read("burst", 0);
    float _rate = Read("rate", 0.f);
    float _delay = Read("delay", 0.f);
    // Endless when 0.
    float _duration = Read("duration", 0.f);
    // Seconds that have already passed when it appears, so that an ambient effect does not start empty.
    float _headStart = Read("headStart", 0.f);

    // Pairs are ranges to draw from.
    Vec2 _life = Read("life", Vec2(1));
    Vec2 _speed = Read("speed", Vec2(0));
    Vec2 _size = Read("particleSize", Vec2(1));
    float _spin = Read("spin", 0.f);
    float _endScale = Read("endScale", 1.f);
    Vec3 _area = Read("area", Vec3(0));
    Vec3 _velocity = Read("velocity", Vec3(0));
    Vec3 _gravity = Read("gravity", Vec3(0));
    float _drag = Read("drag", 0.f);

    std::vector<Particle> _particles;
    double _time = 0;
    int64_t _emitted = 0;
};

}
