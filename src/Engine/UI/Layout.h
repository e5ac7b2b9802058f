#pragma once

#include "Engine/UI/Widget.h"

namespace YmoGames::inline Engine {

// Every frame lays out what is shown. Hidden widgets are included on request, because their places are still asked
// for: as markers, or as the targets of flights.
enum class LayoutScope { Shown, All };

// Places everything below a widget whose own size is settled.
void LayOutChildren(const Widget& widget, LayoutScope scope);

// Lays the object's widgets out now, for code that reads their places before the frame does it.
void RebuildLayout(const Object& object);

// The size that the widget takes, without its margin, when it has that much room with it.
Vec2 Measure(const Widget& widget, Vec2 room);

// Where a widget of that size goes in an area, by its anchor and margin.
Rect AnchorWithin(const Widget& widget, Vec2 size, const Rect& area);

}
