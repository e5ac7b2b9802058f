/*
 * Reads a brush from an element's attributes. A single colour is both front and back of the list,
 * so it fills top and bottom alike.
 */
#include "Engine/Render/Brush.h"

#include "Engine/Templates/Element.h"

namespace YmoGames::inline Engine {

Brush Brush::FromAttributes(const Element& element)
{
    const auto colors = element.Read("color", std::vector<Color>(1));
    if (colors.empty() || colors.size() > 2)
        element.FailAt("color", "needs one or two colours");

    Brush brush(colors.front());
    brush.bottom = colors.back();
    brush.glows = element.Read("glow", false);
    return brush;
}

}
