#pragma once

#include "Engine/UI/Control.h"

namespace YmoGames::inline Engine {

// A window onto its part "content", which can be dragged, thrown and wheeled along one axis, and springs back from
// beyond its ends. Content shorter than the window stays where it is.
class ScrollView final : public Control {
public:
    explicit ScrollView(Object& object);

    // How far the content has moved from its start, and how far it can.
    float Offset() const { return -_content.GetObject().position[_axis]; }
    float MaxOffset() const;

    // How far the item is from the start of the content.
    float OffsetOf(const Object& item) const;

    // All three stop at the ends.
    void GlideTo(float offset, float duration);
    void SetOffset(float offset);
    void CenterOn(const Object& item);

    void OnPress(Vec2 point) override;
    void OnHold(Vec2 point) override;
    void OnRelease(bool isTap) override;
    bool TakesOver(Vec2 travel) const override;
    bool OnWheel(float notches) override;

private:
    void OnUpdate(float deltaTime) override;
    void MoveContent(float offset) { _content.GetObject().position[_axis] = -offset; }
    float Clamped(float offset) const { return glm::clamp(offset, 0.f, MaxOffset()); }

    Widget& _content = Bind<Widget>("content");
    int _axis;
    // While held: the offset that the content would have with the pointer at the canvas's origin.
    std::optional<float> _grip;
    float _velocity = 0;
    float _wheelBacklog = 0;
};

}
