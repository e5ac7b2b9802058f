#include "Platform/Ads/HouseAd.h"

#include "Engine/Runtime.h"
#include "Engine/UI/Button.h"

namespace YmoGames::Platform {

namespace {

constexpr float RefreshSeconds = 20;

}

// Each format is at a different tip, so that two ads on one screen do not say the same.
HouseAd::HouseAd(Object& object, AdFormat format)
    : Component(object)
    , _paysReward(format == AdFormat::Rewarded)
    , _nextTip(static_cast<size_t>(GetRuntime().clock.now / RefreshSeconds) + static_cast<size_t>(format))
{
}

void HouseAd::OnCreate()
{
    ShowNextTip();
    if (_foldOut)
        Bind<Button>("btnFoldOut").onClick.Add(*this, [this] { ToggleFoldOut(); });
    StartRoutine(_txtCountdown ? IECountDown() : IERefresh());
}

// A rewarded ad can be left at any time, at the price of its reward; the others only when they have run.
Routine HouseAd::IECountDown()
{
    Button& btnClose = Bind<Button>("btnCloseAd");
    btnClose.onClick.Add(*this, [this] { Close(); });
    btnClose.SetVisible(_paysReward);
    Bind("rewardPending").SetActive(_paysReward);

    for (int left = CountdownSeconds; left > 0; --left) {
        _txtCountdown->SetText(std::to_string(left));
        co_await WaitSeconds(1);
    }

    btnClose.SetVisible(true);
    Bind("countdown").SetActive(false);
    Bind("rewardPending").SetActive(false);
    Bind("rewardEarned").SetActive(_paysReward);
    if (_paysReward)
        onEvent.Invoke(AdEvent::ReceivedReward);
}

Routine HouseAd::IERefresh()
{
    while (true) {
        co_await WaitSeconds(RefreshSeconds);
        ShowNextTip();
    }
}

void HouseAd::ShowNextTip()
{
    const auto& tips = _tips.Children();
    for (size_t i = 0; i < tips.size(); ++i)
        tips[i]->SetActive(i == _nextTip % tips.size());
    ++_nextTip;
}

void HouseAd::Close()
{
    GetObject().Destroy();
    onEvent.Invoke(AdEvent::Hidden);
}

void HouseAd::ToggleFoldOut()
{
    _foldOut->SetActive(!_foldOut->IsActiveSelf());
    Bind("iconFoldOut").scale.x *= -1;
    onEvent.Invoke(_foldOut->IsActiveSelf() ? AdEvent::Expanded : AdEvent::Collapsed);
}

}
