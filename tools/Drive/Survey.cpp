/*
 * Lays out the canvas, then walks the active, visible widgets depth first and lists those with a
 * name or a text. A parent goes in before its children, and each entry holds only what the clips
 * above it leave, converted to window pixels.
 */
#include "Drive/Survey.h"

#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::Drive {

namespace {

std::string TextOf(const Object& object)
{
    if (const auto* own = object.Get<Text>())
        return own->GetText();

    std::string first;
    // A control without a text of its own takes the first active, non-empty text found on it.
    if (object.Get<Control>()) {
        object.ForEach<Text>([&](const Text& text) {
            if (first.empty() && text.GetObject().IsActive())
                first = text.GetText();
        });
    }
    return first;
}

void SurveyChildren(const Object& parent, const Rect& clip, const Canvas& canvas, std::vector<SeenWidget>& seen)
{
    for (const auto& object : parent.Children()) {
        const Widget* widget = object->IsActive() ? object->Get<Widget>() : nullptr;
        if (!widget || widget->alpha <= 0)
            continue;

        const Rect shown = widget->CanvasBounds().Intersection(clip);
        std::string text = TextOf(*object);
        // A widget that is not listed still has its children visited below, since they may have
        // names or lie outside its bounds.
        if (!shown.IsEmpty() && (!object->name.empty() || !text.empty())) {
            const Control* control = object->Get<Control>();
            // Asks the canvas what lies at the middle of the visible part, so a control covered
            // there by another one is not tappable.
            const bool isTappable = control && control->IsInteractable() && canvas.ControlAt(shown.Center()) == control;
            seen.push_back(
                {object->name, std::move(text), {canvas.ToPixels(shown.min), canvas.ToPixels(shown.max)}, isTappable});
        }
        SurveyChildren(*object, widget->clips ? shown : clip, canvas, seen);
    }
}

}

std::vector<SeenWidget> Survey(Runtime& runtime)
{
    runtime.canvas.LayOut();
    std::vector<SeenWidget> seen;
    SurveyChildren(runtime.scene.Root(), {{}, runtime.canvas.Size()}, runtime.canvas, seen);
    return seen;
}

}
