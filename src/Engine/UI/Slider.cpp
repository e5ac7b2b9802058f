/*
 * Keeps a value within its bounds and shows it as the fill's share of the parent's width. Changes
 * made by code are silent; only a drag that alters the value invokes onValueChanged.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>

namespace YmoGames::inline Engine {

Slider::Slider(Object& object)
    : Control(object)
{
    _widget.blocksPointer = _isInteractable;
    SetValue(Read("value", 0.f));
}

void Slider::SetRange(float minValue, float maxValue)
{
    _minValue = minValue;
    _maxValue = maxValue;
    SetValue(_value);
}

void Slider::SetValue(float value)
{
    // The upper bound is raised to the lower one if need be, since std::clamp must not be given
    // crossed bounds.
    _value = std::clamp(value, _minValue, std::max(_minValue, _maxValue));
    _fill.length[0] = {Length::Mode::ShareOfParent, NormalizedValue()};
    _fill.SetVisible(NormalizedValue() > 0);
}

float Slider::NormalizedValue() const
{
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::OnHold(Vec2 point)
{
    const Rect track = _widget.CanvasBounds().Shrunk(_widget.padding);
    if (track.IsEmpty())
        return;

    const float before = _value;
    // On a track from 100 to 300, a pointer at 250 gives three quarters of the range; beyond the
    // track, SetValue clamps.
    SetValue(std::lerp(_minValue, _maxValue, (point.x - track.min.x) / track.Size().x));
    if (_value != before)
        onValueChanged.Invoke(_value);
}

}
