#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/AnimationGraph.h"

#include <set>

namespace YmoGames::inline Engine {

// Plays the keyframed clips of its element and moves between them as its parameters say. It starts over whenever its
// object is shown.
class Animator final : public Component {
public:
    explicit Animator(Object& object);

    bool enabled = true;

    void SetBool(std::string_view parameter, bool value);

    // Stays set until a transition takes it.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }

    // Whether its pose is going to differ on the next frame.
    bool IsMoving() const;

    std::string_view CurrentClip() const { return _graph.clips[_clip].name; }

private:
    // An animated property, with its value in the template and its offsets from that.
    struct Binding {
        Handle<Object> node;
        Vec3 rest;
        Vec3 offset;
        Vec3 offsetAtSwitch;
    };

    void OnUpdate(float deltaTime) override;
    void OnActiveChanged(bool active) override;

    void Play(size_t clip, float blendTime);
    bool IsHeldUnderSheet() const;
    void TakeTransition();
    bool IsMet(const AnimationGraph::Transition& transition) const;
    void ApplyPose();

    const AnimationGraph& _graph;
    std::vector<Binding> _bindings;
    std::set<std::string, std::less<>> _setParameters;
    // Shifts looping clips by a share of their length, so that a crowd does not move in step.
    float _phase = 0;
    size_t _clip = 0;
    float _time = 0;
    float _blendTime = 0;
};

}
