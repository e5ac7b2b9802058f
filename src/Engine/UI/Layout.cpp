/*
 * Settles sizes and places in one walk from parent to child. Measure gives a widget's size and,
 * where an axis fits its content, goes down into the children through ContentSize. LayOutChildren
 * places each child before it descends, since the grandchildren are laid out within the child's
 * new rectangle. Members of a layout group are placed by the group and other children by their
 * anchor.
 */
#include "Engine/UI/Layout.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"

namespace YmoGames::inline Engine {

namespace {

using Mode = Length::Mode;

// A child that fills its parent takes its size from the parent, so it cannot also give one.
Vec2 LargestChild(const Widget& widget, Vec2 room)
{
    Vec2 largest(0);
    for (const auto& object : widget.GetObject().Children()) {
        const Widget* child = object->Get<Widget>();
        if (!child || child->floats || !object->IsActiveSelf() || !object->IsAlive())
            continue;
        const Vec2 outer = Measure(*child, room) + child->margin.Total();
        for (const int axis : {0, 1}) {
            // Judged per axis: a child that fills the width can still give the height.
            if (child->length[axis].mode != Mode::Fill)
                largest[axis] = std::max(largest[axis], outer[axis]);
        }
    }
    return largest;
}

Vec2 ContentSize(const Widget& widget, Vec2 room)
{
    const Vec2 inner = room - widget.padding.Total();
    const Object& object = widget.GetObject();
    // A group speaks for all the content; a graphic on the same object is then not asked.
    if (const auto* group = object.Get<LayoutGroup>())
        return group->ContentSize(inner) + widget.padding.Total();

    const auto* graphic = object.Get<Graphic>();
    const Vec2 own = graphic ? graphic->PreferredSize(inner.x) : Vec2(0);
    return glm::max(own, LargestChild(widget, inner)) + widget.padding.Total();
}

}

Vec2 Measure(const Widget& widget, Vec2 room)
{
    const Vec2 within = room - widget.margin.Total();
    // Fill keeps this value, and a fitting axis takes it as the room for its content.
    Vec2 size = within;
    for (const int axis : {0, 1}) {
        const auto [mode, value] = widget.length[axis];
        // A share counts after the margin: half of 500 with margins of 20 in total is 240.
        if (mode == Mode::Fixed || mode == Mode::ShareOfParent)
            size[axis] = mode == Mode::Fixed ? value : value * within[axis];
    }
    // Capped before the content is measured, so that a height that depends on the width is worked
    // out for a width the widget may really have.
    size = glm::min(size, widget.greatestSize);

    const glm::bvec2 fits(widget.length[0].mode == Mode::FitContent, widget.length[1].mode == Mode::FitContent);
    // Replaces just the fitting axes: a fixed width of 300 stays, and the height comes from the
    // content measured at 300.
    if (fits.x || fits.y)
        size = glm::mix(size, ContentSize(widget, size), fits);
    return glm::clamp(size, widget.leastSize, widget.greatestSize);
}

Rect AnchorWithin(const Widget& widget, Vec2 size, const Rect& area)
{
    // The anchor names the same point in the area and in the widget: a size of 100 in 400 starts
    // at 200 - 50 = 150 for an anchor of 0.5, and at 300 for 1.
    const Vec2 corner = area.Shrunk(widget.margin).At(widget.anchor) - size * widget.anchor;
    return {corner, corner + size};
}

void LayOutChildren(const Widget& widget, LayoutScope scope)
{
    const Rect whole = widget.LocalRect();
    const Rect inner = whole.Shrunk(widget.padding);
    const auto* group = widget.GetObject().Get<LayoutGroup>();
    if (group)
        group->Arrange(inner);

    for (const auto& object : widget.GetObject().Children()) {
        Widget* child = object->IsActiveSelf() || scope == LayoutScope::All ? object->Get<Widget>() : nullptr;
        if (!child)
            continue;
        // Takes the children that the group passed over: floating ones, and hidden ones when the
        // scope includes them.
        if (!group || !LayoutGroup::IsMember(*child)) {
            // Floating children ignore the padding.
            const Rect& area = child->floats ? whole : inner;
            child->Place(AnchorWithin(*child, Measure(*child, area.Size()), area));
        }
        LayOutChildren(*child, scope);
    }
}

void RebuildLayout(const Object& object)
{
    const Widget* widget = object.Get<Widget>();
    if (!widget)
        return;

    // A widget that fits its content changes size with it, which is its parent's business.
    const bool fitsContent = widget->length[0].mode == Mode::FitContent || widget->length[1].mode == Mode::FitContent;
    // Climbs until it meets a widget whose size does not hang on its content, or one without a
    // widget above it, and lays out everything from there down.
    if (fitsContent && object.Parent()->Get<Widget>())
        RebuildLayout(*object.Parent());
    else
        LayOutChildren(*widget, LayoutScope::All);
}

}
