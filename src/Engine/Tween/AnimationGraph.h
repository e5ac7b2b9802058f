#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tween/Ease.h"

#include <optional>
#include <string>
#include <vector>

namespace YmoGames::inline Engine {

class Element;

// The clips and transitions that an element lists, shared by every Animator built from it.
//
//     <Clip name="walk" length="0.5" loop="true">
//       <Track node="leg" rotate="0: 30 0 0; 0.25: -30 0 0; 0.5: 30 0 0"/>
//     </Clip>
//     <Transition from="idle" to="walk" when="walking"/>
//
// Keys are relative to the pose that the template gives: "move" and "rotate" add to it, "scale" and "fade" multiply.
struct AnimationGraph {
    enum class Property { Move, Rotate, Scale, Fade };

    // One animated property of one node; an empty name is the animator's own object.
    struct Channel {
        std::string node;
        Property property;

        Vec3 Neutral() const { return Vec3(property == Property::Scale || property == Property::Fade ? 1 : 0); }
        bool operator==(const Channel&) const = default;
    };

    struct Key {
        float time;
        Vec3 value;
    };

    struct Track {
        size_t channel;
        Ease ease;
        std::vector<Key> keys;

        Vec3 Sample(float time) const;
    };

    struct Clip {
        std::string name;
        float length;
        bool loops;
        std::vector<Track> tracks;
    };

    enum class Condition { BoolSet, BoolClear, Trigger, ClipEnded };

    struct Transition {
        // From any other clip when empty.
        std::optional<size_t> from;
        size_t to;
        Condition condition;
        std::string parameter;
        float blendTime;
    };

    explicit AnimationGraph(const Element& element);

    std::vector<Channel> channels;
    // Playing starts with the first.
    std::vector<Clip> clips;
    std::vector<Transition> transitions;

private:
    Clip ReadClip(const Element& element);
    Transition ReadTransition(const Element& element) const;
    size_t FindClip(const Element& transition, std::string_view attribute) const;
    size_t AddChannel(const Channel& channel);
};

}
