#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/UI/Text.h"
#include "Platform/Ads/AdNetwork.h"

namespace YmoGames::Platform {

// A card of our own in the place of an ad, showing the children of its part "tips" in turn. Which other parts its
// template has decides what else it does: count down, close, or fold out.
class HouseAd final : public Component {
public:
    static constexpr int CountdownSeconds = 3;

    HouseAd(Object& object, AdFormat format);

    Event<AdEvent> onEvent;

private:
    void OnCreate() override;
    Routine IECountDown();
    Routine IERefresh();
    void ShowNextTip();
    void Close();
    void ToggleFoldOut();

    Object& _tips = Bind("tips");
    Text* _txtCountdown = BindOptional<Text>("txtCountdown");
    Object* _foldOut = BindOptional("foldOut");
    bool _paysReward;
    size_t _nextTip;
};

}
