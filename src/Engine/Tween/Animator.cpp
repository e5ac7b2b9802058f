/*
 * Plays an AnimationGraph on an object and its nodes. Each update advances the clock, takes at
 * most one transition and then writes the pose. Poses are worked out from the rest values read at
 * construction, not from the previous frame, so they do not drift. SetBool only records a
 * parameter, for bools and triggers alike; the next update acts on it.
 */
#include "Engine/Tween/Animator.h"

#include "Engine/Runtime.h"
#include "Engine/UI/Widget.h"

#include <algorithm>
#include <cmath>

namespace YmoGames::inline Engine {

namespace {

using Property = AnimationGraph::Property;
using Condition = AnimationGraph::Condition;

Vec3 RestValue(const Object& node, Property property)
{
    switch (property) {
    case Property::Move: return node.position;
    case Property::Rotate: return node.rotation;
    case Property::Scale: return node.scale;
    case Property::Fade: break;
    }
    const Widget* widget = node.Get<Widget>();
    // Pose uses the widget without a check and relies on this one, made at construction.
    if (!widget)
        node.Source().Fail("only a widget can fade");
    return Vec3(widget->alpha);
}

// The neutral offset, 0 where it is added and 1 where it multiplies, leaves the rest value as it
// is. A rest scale of 2 with an offset of 1.5 gives 3.
void Pose(Object& node, Property property, Vec3 rest, Vec3 offset)
{
    switch (property) {
    case Property::Move: node.position = rest + offset; break;
    case Property::Rotate: node.rotation = rest + offset; break;
    case Property::Scale: node.scale = rest * offset; break;
    case Property::Fade: node.Get<Widget>()->alpha = rest.x * offset.x; break;
    }
}

}

Animator::Animator(Object& object)
    : Component(object)
    , _graph(GetRuntime().assets.GetAnimationGraph(Source()))
{
    for (const auto& channel : _graph.channels) {
        Object& node = channel.node.empty() ? object : Bind(channel.node);
        // Bindings follow the order of the channels, because ApplyPose uses one index for both.
        _bindings.push_back({node, RestValue(node, channel.property), channel.Neutral(), channel.Neutral()});
    }
    if (Read("stagger", false))
        _phase = GetRuntime().cosmeticRandom.Range(0.f, 1.f);
    for (const std::string_view parameter : Read<std::vector<std::string_view>>("set", {}))
        SetBool(parameter, true);
}

void Animator::SetBool(std::string_view parameter, bool value)
{
    if (value)
        _setParameters.emplace(parameter);
    else
        _setParameters.erase(std::string(parameter));
}

bool Animator::IsMoving() const
{
    const AnimationGraph::Clip& clip = _graph.clips[_clip];
    // A blend counts as movement even into a clip without tracks, since the pose is still
    // returning to neutral.
    return enabled && (_time < _blendTime || (!clip.tracks.empty() && (clip.loops || _time < clip.length)));
}

void Animator::OnUpdate(float deltaTime)
{
    if (!enabled)
        return;
    if (!IsHeldUnderSheet())
        _time += deltaTime;
    // Switching before posing lets the new clip take effect in this same frame.
    TakeTransition();
    ApplyPose();
}

// A loop on the canvas is ambient, so it holds its pose while a sheet covers it; what it is asked to do next still
// happens at once.
bool Animator::IsHeldUnderSheet() const
{
    return _graph.clips[_clip].loops && _time >= _blendTime && GetObject().Get<Widget>()
        && GetRuntime().canvas.IsCovered(GetObject());
}

void Animator::OnActiveChanged(bool active)
{
    if (!active || !enabled)
        return;
    // Becoming active starts the first clip again without a blend. Parameters stay set, so the
    // next update may leave that clip at once.
    Play(0, 0);
    ApplyPose();
}

void Animator::Play(size_t clip, float blendTime)
{
    _clip = clip;
    _time = 0;
    _blendTime = blendTime;
    for (Binding& binding : _bindings)
        binding.offsetAtSwitch = binding.offset;
}

void Animator::TakeTransition()
{
    // The first match in the listed order wins.
    const auto transition = std::ranges::find_if(_graph.transitions, [this](const auto& each) { return IsMet(each); });
    if (transition == _graph.transitions.end())
        return;
    // A trigger is used up when taken, while a bool stays set until it is cleared.
    if (transition->condition == Condition::Trigger)
        _setParameters.erase(transition->parameter);
    Play(transition->to, transition->blendTime);
}

bool Animator::IsMet(const AnimationGraph::Transition& transition) const
{
    // Only a trigger may restart the clip that is playing; a bool would do so on every frame.
    const bool applies = transition.from ? *transition.from == _clip
                                         : transition.to != _clip || transition.condition == Condition::Trigger;
    if (!applies)
        return false;
    if (transition.condition == Condition::ClipEnded)
        return _time >= _graph.clips[_clip].length;
    // "when" and "trigger" need the parameter to be set, "unless" needs it to be absent.
    return _setParameters.contains(transition.parameter) != (transition.condition == Condition::BoolClear);
}

void Animator::ApplyPose()
{
    const AnimationGraph::Clip& clip = _graph.clips[_clip];
    // With length 2, phase 0.25 and a clock of 1.8, a loop samples at 2.3 - 2 = 0.3. Other clips
    // ignore the phase.
    const float time = clip.loops ? std::fmod(_time + _phase * clip.length, clip.length) : _time;
    // A blend time of 0 fails the comparison and gives 1, so there is no division by zero.
    const float blend = _time < _blendTime ? _time / _blendTime : 1;

    for (size_t i = 0; i < _bindings.size(); ++i) {
        const auto track = std::ranges::find(clip.tracks, i, &AnimationGraph::Track::channel);
        // A channel that this clip does not animate goes back to neutral instead of keeping the
        // last clip's pose.
        const Vec3 wanted = track == clip.tracks.end() ? _graph.channels[i].Neutral() : track->Sample(time);

        Binding& binding = _bindings[i];
        binding.offset = glm::mix(binding.offsetAtSwitch, wanted, blend);
        if (binding.node)
            Pose(*binding.node, _graph.channels[i].property, binding.rest, binding.offset);
    }
}

}
