#pragma once

#include "Engine/Scene/Object.h"
#include "Platform/Ads/AdNetwork.h"
#include "Platform/LocalLine.h"

#include <map>

namespace YmoGames::inline Engine {
class Runtime;
}

namespace YmoGames::Platform {

// Fills every format with a house ad, from the HouseAd templates. It reports no revenue.
class HouseAdNetwork final : public AdNetwork, public Tracked {
public:
    // The name begins the names of its operations, as in "mediation.load/Rewarded".
    HouseAdNetwork(LocalLine& line, Runtime& runtime, std::string name);

    // The layer has the parts "bannerAds" and "fullScreenAds".
    void SetLayer(Object& layer) { _layer = layer; }

    void Initialize(std::function<void()> whenReady) override;
    bool IsInitialized() const override { return _isInitialized; }
    AdScreen Screen() const override;
    void Load(AdFormat format, const std::string& unit) override;
    void Discard(AdFormat format) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    void Hide(AdFormat format) override;
    void PlaceMediumRectangle(Vec2 topLeft) override;

private:
    struct Slot {
        bool isLoaded = false;
        // Counts the loads, so that the answer to a discarded one can be told from the answer to the latest.
        int generation = 0;
        Handle<Object> view;
    };

    void Display(AdFormat format);
    void Report(AdFormat format, AdEvent event, std::string detail = {});
    std::string Operation(std::string_view verb, AdFormat format) const;

    LocalLine& _line;
    Runtime& _runtime;
    std::string _name;
    Handle<Object> _layer;
    bool _isInitialized = false;
    std::map<AdFormat, Slot> _slots;
    float _rectangleLift = 0;
};

}
