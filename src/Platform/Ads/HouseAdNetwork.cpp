/*
 * Puts house ads on the screen in answer to the calls of an ad network. Loads and full-screen
 * shows go over the local line, whose answer updates the format's slot and is then reported; other
 * formats are shown without asking it. Display builds the view from a template inside the layer,
 * so SetLayer has to come before anything can appear. Each format has one slot with its loaded
 * flag, load count and view.
 */
#include "Platform/Ads/HouseAdNetwork.h"

#include "Engine/Runtime.h"
#include "Platform/Ads/HouseAd.h"

namespace YmoGames::Platform {

namespace {

// Canvas units to the point; the canvas is then as wide as a usual phone.
constexpr float Density = 2.6f;
constexpr float MediumRectangleHeight = 250;

bool IsFullScreen(AdFormat format)
{
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

}

HouseAdNetwork::HouseAdNetwork(LocalLine& line, Runtime& runtime, std::string name)
    : _line(line)
    , _runtime(runtime)
    , _name(std::move(name))
{
}

void HouseAdNetwork::Initialize(std::function<void()> whenReady)
{
    // A failed status leaves the network uninitialized and whenReady uncalled. An empty whenReady
    // is allowed.
    _line.Acknowledge(_name + ".initialize", [this, whenReady = std::move(whenReady)](const Status& status) {
        _isInitialized = static_cast<bool>(status);
        if (_isInitialized && whenReady)
            whenReady();
    });
}

AdScreen HouseAdNetwork::Screen() const
{
    return {Density, {{}, _runtime.canvas.Size()}, false};
}

void HouseAdNetwork::Load(AdFormat format, const std::string&)
{
    // This must come before the capture below, so that the load holds its own number. It also
    // takes down a view of the format that is still up.
    Discard(format);
    _line.Acknowledge(
        Operation("load", format), [this, format, generation = _slots[format].generation](const Status& status) {
            // After two loads in a row the first holds generation 1 and the slot is at 2, so the
            // first answer is dropped without a report.
            if (generation != _slots[format].generation)
                return;
            _slots[format].isLoaded = static_cast<bool>(status);
            // A collapsible banner is asked for in order to be shown.
            if (status && format == AdFormat::CollapsibleBanner)
                Display(format);
            Report(format, status ? AdEvent::Loaded : AdEvent::LoadFailed, status ? "house ad" : status.Message());
        });
}

void HouseAdNetwork::Discard(AdFormat format)
{
    Hide(format);
    _slots[format].isLoaded = false;
    ++_slots[format].generation;
}

bool HouseAdNetwork::IsReady(AdFormat format) const
{
    const auto slot = _slots.find(format);
    return slot != _slots.end() && slot->second.isLoaded;
}

void HouseAdNetwork::Show(AdFormat format)
{
    // These formats skip the line and the loaded flag, and report an impression but not Displayed.
    if (!IsFullScreen(format))
        return Display(format);

    // One load serves one show. The flag falls before the answer comes, so even a failed show
    // needs a new load.
    _slots[format].isLoaded = false;
    _line.Acknowledge(Operation("show", format), [this, format](const Status& status) {
        if (status)
            Display(format);
        Report(format, status ? AdEvent::Displayed : AdEvent::DisplayFailed, status.Message());
    });
}

void HouseAdNetwork::Hide(AdFormat format)
{
    if (const Handle<Object>& view = _slots[format].view)
        view->Destroy();
}

// Kept as a distance from the bottom, where it should stay when the window changes shape.
void HouseAdNetwork::PlaceMediumRectangle(Vec2 topLeft)
{
    // Turns points from the top into canvas units from the bottom. On a canvas 2340 high, a top at
    // 500 gives 2340 - (500 + 250) * 2.6 = 390, which Display applies as y = -390.
    _rectangleLift = _runtime.canvas.Size().y - (topLeft.y + MediumRectangleHeight) * Density;
}

void HouseAdNetwork::Display(AdFormat format)
{
    // A view that is already up stays, and no second impression is counted.
    if (_slots[format].view || !_layer)
        return;

    // The full-screen formats share the template HouseAdFullScreen; the others have one each, by
    // name.
    const std::string_view look = IsFullScreen(format) ? "FullScreen" : NameOf(format);
    Object& view = _runtime.factory.Instantiate(fmt::format("HouseAd{}", look),
                                                *_layer->Find(IsFullScreen(format) ? "fullScreenAds" : "bannerAds"));
    if (format == AdFormat::MediumRectangle)
        view.position.y = -_rectangleLift;
    _slots[format].view = view;

    auto& ad = view.Add<HouseAd>(format);
    ad.onEvent.Add(*this, [this, format](AdEvent event) { Report(format, event); });
    Report(format, AdEvent::Impression);
}

void HouseAdNetwork::Report(AdFormat format, AdEvent event, std::string detail)
{
    onReport.Invoke({format, event, std::move(detail)});
}

std::string HouseAdNetwork::Operation(std::string_view verb, AdFormat format) const
{
    return fmt::format("{}.{}/{}", _name, verb, NameOf(format));
}

}
