/*
 * Lays out, paints and hit-tests the widget trees below the scene's root. Painting goes from
 * parent to children and from first child to last; the hit test runs the other way round, so that
 * what was painted on top answers first. Both build the same matrices and rely on the places that
 * layout gave before. Paint also remembers the topmost covering sheet, and IsCovered answers from
 * it until the next painting.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Render/Painter.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace YmoGames::inline Engine {

namespace {

// Shadows, badges and ribbons stick out of their widget by less than this.
constexpr float Overhang = 80;

Widget* ShownWidget(const Object& object)
{
    return object.IsActive() ? object.Get<Widget>() : nullptr;
}

struct Painting {
    Painter& painter;
    Rect whole;
    size_t topSheet = 0;
    const Object* topSheetObject = nullptr;
};

void PaintTree(const Object& object, const Mat4& parentMatrix, Painting& painting)
{
    Painter& painter = painting.painter;
    const Widget* widget = ShownWidget(object);
    // An object without a widget ends the branch as well, so nothing below it is painted.
    if (!widget || widget->alpha <= 0)
        return;

    const Mat4 matrix = parentMatrix * object.LocalMatrix();
    const Rect bounds = TransformBounds(matrix, widget->LocalRect());
    // Restored at the end, since otherwise this widget's alpha, grey and clip would carry over to
    // its siblings.
    const Painter::State outer = painter.state;
    // Skips the rows of a long list that are scrolled out of sight.
    if (outer.clip && bounds.Grown(Vec2(Overhang)).Intersection(*outer.clip).IsEmpty())
        return;

    painter.state.transform = matrix;
    // Alpha multiplies down the tree, so 0.5 within 0.5 paints at 0.25, and a child cannot undo
    // the grey of its parent.
    painter.state.alpha *= widget->alpha;
    painter.state.isGrey |= widget->isGrey;
    if (const auto* graphic = object.Get<Graphic>())
        graphic->Paint(painter);
    // The sheet's own picture, a backdrop say, stands still with what it covers.
    if (widget->blocksPointer && bounds.Intersection(painting.whole) == painting.whole) {
        // A later sheet overwrites an earlier one, so the last one painted remains. The count is
        // taken before the children are painted, which puts their vertices after it.
        painting.topSheet = painter.VertexCount();
        painting.topSheetObject = &object;
    }

    // Set after the widget's own graphic, so it cuts the children only. Nested clips narrow each
    // other; the outermost starts from its own bounds.
    if (widget->clips)
        painter.state.clip = bounds.Intersection(outer.clip.value_or(bounds));
    for (const auto& child : object.Children())
        PaintTree(*child, matrix, painting);
    painter.state = outer;
}

Widget* HitAmongChildren(const Object& parent, const Mat4& parentMatrix, Vec2 point)
{
    for (auto child = parent.Children().rbegin(); child != parent.Children().rend(); ++child) {
        Widget* widget = ShownWidget(**child);
        if (!widget)
            continue;

        const Mat4 matrix = parentMatrix * (*child)->LocalMatrix();
        const Rect bounds = TransformBounds(matrix, widget->LocalRect());
        // What a clipping widget cuts off cannot be hit either, not even through the enlarged
        // target of a small child.
        if (widget->clips && !bounds.Contains(point))
            continue;
        if (Widget* hit = HitAmongChildren(**child, matrix, point))
            return hit;

        // Grows about the centre and per axis, in the widget's own units: 60 by 200 answers as 110
        // by 200.
        const Rect target =
            Rect::Around(widget->LocalRect().Center(), glm::max(widget->Size(), Canvas::LeastTargetSize));
        if (widget->blocksPointer && TransformBounds(matrix, target).Contains(point))
            return widget;
    }
    return nullptr;
}

}

void Canvas::Resize(PixelSize pixels)
{
    // With 0 pixels PixelsPerUnit would be 0, and ToCanvas divides by it.
    pixels = glm::max(pixels, 1);
    // Collects changes until LayOut takes them, so a second call with the same size does not lose
    // the first.
    _wasResized |= std::exchange(_pixels, pixels) != pixels;
}

float Canvas::PixelsPerUnit() const
{
    const Vec2 ratio = Vec2(_pixels) / ReferenceSize;
    // The smaller ratio keeps both sides at or above the reference: 1920 by 1080 pixels give
    // min(1.78, 0.5625), so the canvas is about 3413 by 1920 units.
    return std::min(ratio.x, ratio.y);
}

Object& Canvas::CreateLayer(std::string name)
{
    Object& layer = _scene.Root().CreateChild(std::move(name));
    layer.Add<Widget>().Place({{}, Size()});
    return layer;
}

void Canvas::LayOut()
{
    // After a resize hidden widgets are laid out too, or they would keep places that belong to the
    // old size.
    const LayoutScope scope = std::exchange(_wasResized, false) ? LayoutScope::All : LayoutScope::Shown;
    for (const auto& object : _scene.Root().Children()) {
        if (Widget* layer = object->Get<Widget>()) {
            layer->Place({{}, Size()});
            LayOutChildren(*layer, scope);
        }
    }
}

size_t Canvas::Paint(Painter& painter) const
{
    Painting painting{painter, {{}, Size()}};
    for (const auto& layer : _scene.Root().Children())
        PaintTree(*layer, Mat4(1), painting);
    _topSheet = painting.topSheetObject;
    return painting.topSheet;
}

bool Canvas::IsCovered(const Object& object) const
{
    const Object* sheet = _topSheet.Get();
    if (!sheet)
        return false;
    // The two lines of ancestors from the root; what is painted first lies on the branch that comes first below the
    // last ancestor they share. The sheet and what it holds are not beneath it.
    const auto lineage = [](const Object* node) {
        std::vector<const Object*> line;
        for (; node; node = node->Parent())
            line.push_back(node);
        std::ranges::reverse(line);
        return line;
    };
    const std::vector<const Object*> mine = lineage(&object);
    const std::vector<const Object*> sheets = lineage(sheet);
    size_t shared = 0;
    while (shared < mine.size() && shared < sheets.size() && mine[shared] == sheets[shared])
        ++shared;
    // When one line is the start of the other, the object is the sheet, lies within it or holds
    // it. With nothing shared the two are in different trees, and there is no order to compare.
    if (shared == sheets.size() || shared == mine.size() || shared == 0)
        return false;
    // If the object is in the root's first child and the sheet in its second, shared is 1 and the
    // object's branch is met first: it is covered.
    for (const auto& child : mine[shared - 1]->Children()) {
        if (child.get() == mine[shared])
            return true;
        if (child.get() == sheets[shared])
            return false;
    }
    return false;
}

Widget* Canvas::HitTest(Vec2 point) const
{
    return HitAmongChildren(_scene.Root(), Mat4(1), point);
}

}
