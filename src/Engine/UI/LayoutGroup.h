#pragma once

#include "Engine/UI/Widget.h"

namespace YmoGames::inline Engine {

// Lines a widget's shown children up in a row, a column or a grid. Along the line, children that "fill" share what
// the others leave; across it, each is placed by its own anchor.
class LayoutGroup final : public Component {
public:
    explicit LayoutGroup(Object& object);

    static bool IsMember(const Widget& child);

    Vec2 ContentSize(Vec2 room) const;
    void Arrange(const Rect& area) const;

private:
    enum class Kind { Row, Column, Grid };

    struct Member {
        Widget* widget;
        Vec2 size;

        Vec2 OuterSize() const { return size + widget->margin.Total(); }
    };

    std::vector<Member> MeasureMembers(Vec2 room) const;
    void ShareLeftover(std::vector<Member>& members, Vec2 room) const;
    Vec2 SizeOf(const std::vector<Member>& members) const;
    Vec2 CellSize(const std::vector<Member>& members) const;
    void ArrangeLine(const std::vector<Member>& members, const Rect& area) const;
    void ArrangeGrid(const std::vector<Member>& members, const Rect& area) const;
    int Axis() const { return _kind == Kind::Row ? 0 : 1; }

    Kind _kind;
    Vec2 _gap = Read("gap", Vec2(0));
    int _columns = std::max(Read("columns", 1), 1);
    // Where the line stands in the room that it does not need, from 0 at the start to 1 at the end.
    float _justify;
};

}
