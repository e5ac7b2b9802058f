/*
 * Lines up the member children of a widget in a row, a column or a grid. ContentSize and Arrange
 * both start from MeasureMembers, so the size a group asks for and the places it hands out follow
 * the same rules. In a line the filling members share what the others leave; in a grid each cell
 * is as large as the largest member. Arrange places the members themselves, and LayOutChildren
 * goes on to what they hold.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/UI/Layout.h"

#include <algorithm>

namespace YmoGames::inline Engine {

LayoutGroup::LayoutGroup(Object& object)
    : Component(object)
    , _kind(Source().Choose<Kind>("layout", {{"row", Kind::Row}, {"column", Kind::Column}, {"grid", Kind::Grid}}))
    , _justify(Source().Choose<float>("justify", {{"center", 0.5f}, {"start", 0}, {"end", 1}}))
{
}

bool LayoutGroup::IsMember(const Widget& child)
{
    // LayOutChildren uses the same test to place the rest by anchor, so the two must agree or a
    // child would be placed twice or not at all.
    return !child.floats && child.IsAlive() && child.GetObject().IsActiveSelf();
}

Vec2 LayoutGroup::ContentSize(Vec2 room) const
{
    return SizeOf(MeasureMembers(room));
}

void LayoutGroup::Arrange(const Rect& area) const
{
    const std::vector<Member> members = MeasureMembers(area.Size());
    if (_kind == Kind::Grid)
        ArrangeGrid(members, area);
    else
        ArrangeLine(members, area);
}

std::vector<LayoutGroup::Member> LayoutGroup::MeasureMembers(Vec2 room) const
{
    // Three columns have two gaps, so one gap is added before dividing: 320 with gaps of 10 gives
    // 330 / 3 - 10 = 100. The height is not divided.
    if (_kind == Kind::Grid)
        room.x = (room.x + _gap.x) / _columns - _gap.x;

    std::vector<Member> members;
    for (const auto& object : GetObject().Children()) {
        Widget* child = object->Get<Widget>();
        if (child && IsMember(*child))
            members.push_back({child, Measure(*child, room)});
    }
    // Filling members were measured with the whole length so far and get their real share here.
    if (_kind != Kind::Grid)
        ShareLeftover(members, room);
    return members;
}

void LayoutGroup::ShareLeftover(std::vector<Member>& members, Vec2 room) const
{
    const int axis = Axis();
    const auto fills = [axis](const Member& member) { return member.widget->length[axis].mode == Length::Mode::Fill; };

    // The loop takes a gap for each member, one more than lie between them, so one is added first.
    // In 400 with gaps of 10, one member of 100 and two that fill: 410 - 30 - 100 = 280, or 140
    // each.
    float leftover = room[axis] + _gap[axis];
    for (const Member& member : members)
        leftover -= _gap[axis] + (fills(member) ? 0 : member.OuterSize()[axis]);
    // An overfull line leaves 0 instead of a negative length, and the divisor is at least 1 when
    // nothing fills.
    room[axis] = std::max(leftover, 0.f) / std::max<float>(std::ranges::count_if(members, fills), 1);

    for (Member& member : members) {
        // Measured anew on both axes, because the size across may depend on the length. What a
        // least or greatest size adds or cuts here is not passed on to the others.
        if (fills(member))
            member.size = Measure(*member.widget, room);
    }
}

Vec2 LayoutGroup::CellSize(const std::vector<Member>& members) const
{
    Vec2 cell(0);
    for (const Member& member : members)
        cell = glm::max(cell, member.OuterSize());
    return cell;
}

Vec2 LayoutGroup::SizeOf(const std::vector<Member>& members) const
{
    // Without members the formulas below would come to minus one gap.
    if (members.empty())
        return Vec2(0);

    const int count = static_cast<int>(members.size());
    Vec2 size = CellSize(members);
    // Rows are rounded up: 7 members in 3 columns need (7 + 2) / 3 = 3. Each cell is counted with
    // a gap, and the last gap is taken off again.
    if (_kind == Kind::Grid)
        return Vec2(std::min(count, _columns), (count + _columns - 1) / _columns) * (size + _gap) - _gap;

    const int axis = Axis();
    size[axis] = _gap[axis] * (count - 1);
    for (const Member& member : members)
        size[axis] += member.OuterSize()[axis];
    return size;
}

void LayoutGroup::ArrangeLine(const std::vector<Member>& members, const Rect& area) const
{
    const int axis = Axis();
    Rect slot = area;
    // Spare length goes before the line by the justify share: 300 of content in 400 starts at 50
    // when centred. If the content is longer the spare is negative, and a centred line sticks out
    // at both ends.
    slot.min[axis] += (area.Size() - SizeOf(members))[axis] * _justify;
    for (const Member& member : members) {
        // The slot includes the margin, which AnchorWithin takes off again; across the line it
        // spans the whole area.
        slot.max[axis] = slot.min[axis] + member.OuterSize()[axis];
        member.widget->Place(AnchorWithin(*member.widget, member.size, slot));
        slot.min[axis] = slot.max[axis] + _gap[axis];
    }
}

// Each row is justified by itself, so a short last row can be centred.
void LayoutGroup::ArrangeGrid(const std::vector<Member>& members, const Rect& area) const
{
    const int count = static_cast<int>(members.size());
    const Vec2 cell = CellSize(members);
    for (int i = 0; i < count; ++i) {
        const int row = i / _columns;
        // The last of 7 members in 3 columns is alone in row 2: min(7 - 6, 3) = 1, so that row is
        // one cell wide.
        const float rowWidth = std::min(count - row * _columns, _columns) * (cell.x + _gap.x) - _gap.x;
        const Vec2 corner =
            area.min + Vec2((area.Size().x - rowWidth) * _justify, 0) + Vec2(i % _columns, row) * (cell + _gap);
        members[i].widget->Place(AnchorWithin(*members[i].widget, members[i].size, {corner, corner + cell}));
    }
}

}
