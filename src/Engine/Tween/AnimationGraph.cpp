/*
 * Builds clips, channels and transitions from template elements, and samples tracks for the
 * Animator. Tracks refer to channels and transitions to clips by index, so the order of these
 * vectors must not change once they are read. Clips that animate the same property of the same
 * node share one channel.
 */
#include "Engine/Tween/AnimationGraph.h"

#include "Engine/Core/Strings.h"
#include "Engine/Templates/Element.h"

#include <algorithm>

namespace YmoGames::inline Engine {

namespace {

using Property = AnimationGraph::Property;
using Condition = AnimationGraph::Condition;

constexpr Named<Property> Properties[] = {
    {"move", Property::Move}, {"rotate", Property::Rotate}, {"scale", Property::Scale}, {"fade", Property::Fade}};
constexpr Named<Condition> Conditions[] = {
    {"when", Condition::BoolSet}, {"unless", Condition::BoolClear}, {"trigger", Condition::Trigger}};
constexpr Named<Ease> Eases[] = {{"smooth", Ease::InOutSine},
                                 {"linear", Ease::Linear},
                                 {"in", Ease::InQuad},
                                 {"out", Ease::OutQuad},
                                 {"back", Ease::OutBack}};

constexpr float DefaultBlendTime = 0.12f;

std::vector<AnimationGraph::Key> ReadKeys(const Element& track, std::string_view attribute)
{
    std::vector<AnimationGraph::Key> keys;
    for (const std::string_view text : Split(track.Require<std::string_view>(attribute), ";")) {
        // "0.25: 30 0 0" becomes time 0.25 with the value (30, 0, 0). A single number, as in "0:
        // 2", fills all three components.
        const auto halves = Split(text, ":");
        AnimationGraph::Key key{};
        if (halves.size() != 2 || !ParseValue(halves[0], key.time) || !ParseValue(halves[1], key.value))
            track.Fail(fmt::format("\"{}\" is not a key of the form \"time: value\"", text));
        // Equal times are refused too: Sample searches by time and divides by the gap between
        // neighbouring keys.
        if (!keys.empty() && key.time <= keys.back().time)
            track.Fail("keys must be in order of time");
        keys.push_back(key);
    }
    // Sample reads the first or last key without checking that there is one.
    if (keys.empty())
        track.Fail("a track needs a key");
    return keys;
}

}

// Holds the first value before the first key and the last value from the last key on.
Vec3 AnimationGraph::Track::Sample(float time) const
{
    // This finds the first key later than the time, so a time exactly on a key starts from that
    // key. With linear easing and keys 30 at 0 and -30 at 0.25, time 0.125 is halfway and gives 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    return glm::mix(previous.value, next->value,
                    ApplyEase(ease, (time - previous.time) / (next->time - previous.time)));
}

AnimationGraph::AnimationGraph(const Element& element)
{
    for (const Element& child : element.children) {
        if (child.tag == "Clip")
            clips.push_back(ReadClip(child));
    }
    // Transitions need a second pass because FindClip searches the finished list; a transition may
    // thus be written above the clips that it names.
    for (const Element& child : element.children) {
        if (child.tag == "Transition")
            transitions.push_back(ReadTransition(child));
    }
}

AnimationGraph::Clip AnimationGraph::ReadClip(const Element& element)
{
    Clip clip{element.Require<std::string>("name"), element.Read("length", 1.f), element.Read("loop", false), {}};
    for (const Element& track : element.children) {
        const auto node = track.Read<std::string>("node", "");
        const Ease ease = track.Choose("ease", Eases);
        for (const auto& [attribute, property] : Properties) {
            // One Track element gives a separate track for each property it has, all with the same
            // node and ease.
            if (track.Has(attribute))
                clip.tracks.push_back({AddChannel({node, property}), ease, ReadKeys(track, attribute)});
        }
        track.RejectUnread();
    }
    element.RejectUnread();
    return clip;
}

AnimationGraph::Transition AnimationGraph::ReadTransition(const Element& element) const
{
    // The clip's end is the condition unless an attribute below replaces it.
    Transition transition{.to = FindClip(element, "to"),
                          .condition = Condition::ClipEnded,
                          .blendTime = element.Read("blend", DefaultBlendTime)};
    if (element.Has("from"))
        transition.from = FindClip(element, "from");
    for (const auto& [attribute, condition] : Conditions) {
        if (element.Has(attribute)) {
            // The attribute's name picks the condition and its value names the parameter:
            // when="walking" waits until "walking" is set.
            transition.condition = condition;
            transition.parameter = element.Require<std::string>(attribute);
        }
    }
    element.RejectUnread();
    return transition;
}

size_t AnimationGraph::FindClip(const Element& transition, std::string_view attribute) const
{
    const auto name = transition.Require<std::string_view>(attribute);
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end())
        transition.Fail(fmt::format("there is no clip \"{}\"", name));
    return found - clips.begin();
}

size_t AnimationGraph::AddChannel(const Channel& channel)
{
    // When nothing matches, the index equals the size, which is just where the new channel lands:
    // with two channels it is 2.
    const size_t index = std::ranges::find(channels, channel) - channels.begin();
    if (index == channels.size())
        channels.push_back(channel);
    return index;
}

}
