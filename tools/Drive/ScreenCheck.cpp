/*
 * Walks the laid-out scene from its root, parents before children, and collects a line for each
 * fault a player could notice. Each step down carries the clip rectangle and whether an ancestor
 * clips, because content cut by a clipping area is hidden on purpose and is not off screen. Bounds
 * are compared in canvas units, and only the legible size of a text is judged in window pixels.
 * The faults gather in one vector that the run gives away at its end, so each check makes its own
 * Checker.
 */
#include "Drive/ScreenCheck.h"

#include "BaseGame/Localization/LocalizationTextLanguageIndex.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/Text.h"

#include <regex>

namespace YmoGames::Mivora::Drive {

namespace {

// A text may shrink to fit, but not below this share of the size that its screen gives it...
constexpr float LeastShare = 0.5f;
// ...nor below this many pixels at the narrowest window.
constexpr float LeastPixels = 9;

// Layout rounds, and outlines reach a little past a widget's edge.
constexpr float Slack = 2;

bool Holds(const Rect& outer, const Rect& inner)
{
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - Slack))
        && glm::all(glm::lessThanEqual(inner.max, outer.max + Slack));
}

// What the player reads: the text without its colour tags.
std::string Readable(const std::string& text)
{
    // Drops each pair of angle brackets with what stands between them, so "<b>5</b>" reads "5",
    // while a lone "<" as in "3 < 5" stays.
    static const std::regex Tags("<[^<>]*>");
    return std::regex_replace(text, Tags, "");
}

class Checker {
public:
    explicit Checker(Runtime& runtime)
        : _runtime(runtime)
        , _screen{{}, runtime.canvas.Size()}
    {
    }

    std::vector<std::string> Run()
    {
        _runtime.canvas.LayOut();
        Visit(_runtime.scene.Root(), _screen, false);
        return std::move(_faults);
    }

private:
    void Visit(const Object& parent, const Rect& clip, bool isClipped)
    {
        for (const auto& object : parent.Children()) {
            // An inactive object, or one without a widget, ends the branch here: its children are
            // not checked either.
            const Widget* widget = object->IsActive() ? object->Get<Widget>() : nullptr;
            if (!widget || widget->alpha <= 0)
                continue;

            const Rect bounds = widget->CanvasBounds();
            // Fully hidden by a clipping ancestor, so it is skipped with its children. Without
            // such an ancestor an empty intersection means that the widget lies off screen, which
            // must go on to be reported.
            if (bounds.Intersection(clip).IsEmpty() && isClipped)
                continue;
            if (const Text* text = object->Get<Text>())
                CheckText(*object, *text, bounds, isClipped);
            // A control with empty bounds is left out, as it has no area that could stick out.
            if (const Control* control = object->Get<Control>();
                control && control->IsInteractable() && !isClipped && !Holds(_screen, bounds) && !bounds.IsEmpty())
                Report(*object, "control", "reaches off screen");

            // Nested clips narrow one another, and once one ancestor clips, everything below it
            // counts as clipped.
            Visit(*object, widget->clips ? bounds.Intersection(clip) : clip, isClipped || widget->clips);
        }
    }

    void CheckText(const Object& object, const Text& text, const Rect& bounds, bool isClipped)
    {
        const std::string shown = Readable(text.GetText());
        if (shown.empty())
            return;

        // The shape alone is not enough: the text must also be the name of a TextKey, so that
        // ordinary words of this form pass.
        static const std::regex Key("^(UI|HM|HS|HC|HP|GP|Tut|AD)_[A-Za-z0-9_]+$");
        static const std::regex Placeholder("\\{[0-9]+\\}");
        if (std::regex_match(shown, Key) && FromName<TextKey>(shown))
            Report(object, shown, "shows a text key");
        if (std::regex_search(shown, Placeholder))
            Report(object, shown, "leaves a placeholder unfilled");

        const Font& font = _runtime.assets.GetFont();
        for (const char32_t character : DecodeUtf8(shown)) {
            // A line break needs no glyph. The first missing character ends the loop, so a text
            // gives at most one such line.
            if (character != '\n' && !font.HasGlyph(character)) {
                Report(object, shown, fmt::format("has no glyph for U+{:04X}", static_cast<uint32_t>(character)));
                break;
            }
        }

        const Widget& widget = *object.Get<Widget>();
        const Vec2 box = widget.Size() - widget.padding.Total();
        if (glm::any(glm::greaterThan(text.FittedExtent(), box + Slack)))
            Report(object, shown, "does not fit its box");
        // Either limit is enough for a report: a size of 40 fitted to 18 is a share of 0.45, below
        // 0.5, however many pixels that makes.
        const float share = text.FittedFontSize() / text.FontSize();
        const float pixels = _runtime.canvas.ToPixels(Vec2(text.FittedFontSize())).x;
        if (share < LeastShare || pixels < LeastPixels)
            Report(object, shown, fmt::format("is squeezed to {:.0f}% of its size ({:.1f} px)", share * 100, pixels));
        if (!isClipped && !Holds(_screen, bounds))
            Report(object, shown, "reaches off screen");
    }

    void Report(const Object& object, std::string_view what, std::string_view problem)
    {
        std::string path = object.name;
        // Climbs towards the root until the path has 80 characters, skipping nameless ancestors.
        // Names go in whole, so the result can be longer than that.
        for (const Object* above = object.Parent(); above && path.size() < 80; above = above->Parent()) {
            if (!above->name.empty())
                path = fmt::format("{}/{}", above->name, path);
        }
        _faults.push_back(fmt::format("{} \"{}\" {}", path, what, problem));
    }

    Runtime& _runtime;
    Rect _screen;
    std::vector<std::string> _faults;
};

}

std::vector<std::string> CheckScreen(Runtime& runtime)
{
    return Checker(runtime).Run();
}

}
