/*
 * Moves a part named "content" along one axis behind a clipping window. The offset is not stored
 * on its own but read from the content's position. While a pointer holds it, OnHold places the
 * content and estimates a velocity; once let go, OnUpdate carries that velocity on, lets it die
 * away, works off what the wheel asked for and pulls the content back from beyond its ends.
 * Setting an offset directly first clears velocity and wheel backlog, so that no older motion adds
 * to it.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Runtime.h"
#include "Engine/UI/Layout.h"

#include <cmath>

namespace YmoGames::inline Engine {

namespace {

constexpr float DragThreshold = 24;
constexpr float WheelStep = 160;
constexpr float GiveBeyondEnds = 0.35f;

// A list that moves faster than this is being caught, not tapped.
constexpr float CatchSpeed = 400;
constexpr float RestSpeed = 8;

// Rates per second at which things die away.
constexpr float Friction = 2.6f;
constexpr float FrictionBeyondEnds = 28;
constexpr float Springiness = 14;
constexpr float VelocitySmoothing = 25;

// The part of a quantity that dies away in this time. Being exponential, it comes out the same
// over two short frames as over one long one, and never exceeds 1 for a positive rate and time.
float ShareSpent(float rate, float deltaTime)
{
    return 1 - std::exp(-rate * deltaTime);
}

}

ScrollView::ScrollView(Object& object)
    : Control(object)
    , _axis(Source().Choose<int>("direction", {{"vertical", 1}, {"horizontal", 0}}))
{
    _widget.clips = true;
    _content.anchor[_axis] = 0;
}

// Content 1000 long with margins and padding of 50 in a window of 400 can move 650; shorter
// content gives 0, not a negative range.
float ScrollView::MaxOffset() const
{
    const Vec2 excess = _content.Size() + _content.margin.Total() + _widget.padding.Total() - _widget.Size();
    return std::max(excess[_axis], 0.f);
}

float ScrollView::OffsetOf(const Object& item) const
{
    const Object& content = _content.GetObject();
    const Vec3 itemInView = content.ToLocalPosition(item.WorldPosition()) + Vec3(content.anchorPoint, 0);
    return Offset() + itemInView[_axis] - _widget.LocalRect().min[_axis];
}

void ScrollView::GlideTo(float offset, float duration)
{
    _velocity = _wheelBacklog = 0;
    GetRuntime().tweens.Start(*this, duration, [this, from = Offset(), to = Clamped(offset)](float share) {
        MoveContent(std::lerp(from, to, share));
    });
}

// Layout comes first, because the clamp reads sizes as of the last layout, which newly added
// content would not have changed yet.
void ScrollView::SetOffset(float offset)
{
    RebuildLayout(GetObject());
    _velocity = _wheelBacklog = 0;
    MoveContent(Clamped(offset));
}

void ScrollView::CenterOn(const Object& item)
{
    RebuildLayout(GetObject());
    SetOffset(OffsetOf(item) - _widget.Size()[_axis] / 2);
}

// Undoes the damping of OnHold, so that content caught beyond an end does not jump: at -35 the
// undamped offset is -35 / 0.35 = -100, and OnHold turns that into -35 again.
void ScrollView::OnPress(Vec2 point)
{
    const float within = Clamped(Offset());
    _grip = within + (Offset() - within) / GiveBeyondEnds + point[_axis];
    _velocity = _wheelBacklog = 0;
}

void ScrollView::OnHold(Vec2 point)
{
    if (!_grip || MaxOffset() == 0)
        return;

    const float pulled = *_grip - point[_axis];
    const float offset = std::lerp(Clamped(pulled), pulled, GiveBeyondEnds);
    const float deltaTime = GetRuntime().clock.deltaTime;
    // Smoothed over several frames, so that one uneven frame does not decide the throw. The
    // division needs a frame that took time.
    if (deltaTime > 0)
        _velocity = std::lerp(_velocity, (offset - Offset()) / deltaTime, ShareSpent(VelocitySmoothing, deltaTime));
    MoveContent(offset);
}

void ScrollView::OnRelease(bool)
{
    _grip.reset();
}

bool ScrollView::TakesOver(Vec2 travel) const
{
    const Vec2 distance = glm::abs(travel);
    const bool isDragged = distance[_axis] > DragThreshold && distance[_axis] > distance[1 - _axis];
    return MaxOffset() > 0 && (isDragged || std::abs(_velocity) > CatchSpeed);
}

bool ScrollView::OnWheel(float notches)
{
    _velocity = 0;
    // The backlog is cut to what the ends allow: at offset 100, one notch up asks for -160 but
    // leaves only -100.
    _wheelBacklog = Clamped(Offset() + _wheelBacklog - notches * WheelStep) - Offset();
    return MaxOffset() > 0;
}

void ScrollView::OnUpdate(float deltaTime)
{
    if (_grip)
        return;

    const float wheeled = _wheelBacklog * ShareSpent(Springiness, deltaTime);
    _wheelBacklog -= wheeled;

    const float offset = Offset() + wheeled + _velocity * deltaTime;
    const float within = Clamped(offset);
    _velocity *= 1 - ShareSpent(offset == within ? Friction : FrictionBeyondEnds, deltaTime);
    if (std::abs(_velocity) < RestSpeed)
        _velocity = 0;

    // The pull only ever approaches the end, so the last half unit is jumped.
    const bool hasSettled = std::abs(offset - within) < 0.5f;
    MoveContent(hasSettled ? within : std::lerp(offset, within, ShareSpent(Springiness, deltaTime)));
}

}
