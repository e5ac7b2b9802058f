#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

// The countdown moves in tenths, so that a second begun before a pause is finished after it.
constexpr float TickTime = 0.1f;
constexpr int TicksPerSecond = 10;

constexpr float WarningFadeTime = 0.25f;
constexpr float WarningHoldTime = 0.25f;

constexpr float TimeTextTintTime = 0.1f;
constexpr float TimeTextGrowTime = 0.2f;
constexpr float TimeTextSettleTime = 0.1f;
constexpr float TimeTextGrownScale = 1.25f;
constexpr Color TimeAddedColor{0, 1, 0, 1};

bool IsWarningTime(int32_t timeLeft)
{
    return timeLeft == 30 || timeLeft == 20 || timeLeft <= 10;
}

void TintText(Text& text, Color color, float duration)
{
    auto step = [&text, color, start = std::optional<Brush>()](float share) mutable {
        if (!start)
            start = text.brush;
        text.brush.top = start->top.MixedWith(color, share);
        text.brush.bottom = start->bottom.MixedWith(color, share);
    };
    text.GetRuntime().tweens.Start(text.GetObject(), duration, std::move(step));
}

}

Routine GameplayController::IECountTime(int32_t second)
{
    _timeLeft = second;
    _duration = 0;
    // A new board starts its countdown; it has not been won yet.
    _isBoardWon = false;
    int ticks = 0;
    // Ticks keep to the clock rather than to the frames that happen to end each wait.
    double nextTick = GetRuntime().clock.now;

    while (_gameplayRunning && !_freezeTimeWin) {
        nextTick = std::max(nextTick + TickTime, GetRuntime().clock.now);
        co_await WaitUntil([this, nextTick] { return GetRuntime().clock.HasReached(nextTick); });
        if (!_gameplayRunning || _freezeTimeWin || !CountTick(ticks))
            continue;

        --_timeLeft;
        ++_duration;
        if (IsWarningTime(_timeLeft))
            FlashTimeWarning();
        GameUIGameplayCtrl::Instance()->UpdatePlayTime(_timeLeft);
        if (_timeLeft <= 0 && !co_await IETimeOut())
            co_return;
    }
}

// A tick counts only while the level is in front of the player and the clock is not frozen; ten make a second.
bool GameplayController::CountTick(int& ticks)
{
    if (PopupController::Instance()->HasPopupActive() || !_userIsStartGame)
        return false;
    if (GameUIGameplayCtrl::Instance()->imgFreezeTimeFront.GetObject().IsActiveSelf()) {
        _freeTimeBooster -= TickTime;
        return false;
    }
    if (++ticks < TicksPerSecond)
        return false;
    ticks = 0;
    return true;
}

// Returns whether the countdown goes on: the time-out popup stands until it closes, and an extension counts on.
Task<bool> GameplayController::IETimeOut()
{
    if (_seatSelectedIndex >= 0)
        HandleMoveSeatActionMouseUp();
    // A drop at the last moment may still send the last people: then they are on their way to a win.
    co_await WaitUntil([this] { return !_lockAction || !_gameplayRunning; });
    if (!_gameplayRunning || _freezeTimeWin)
        co_return false;

    const bool isIntroLevel = _gameplayMode == GameplayMode::Campaign
                           && _levelSelected < TutorialManager::Instance()->configModel.levelOnlyInGamePlay - 1;
    if (_usedAddedTime || isIntroLevel) {
        LoseGame(true);
        co_return false;
    }
    EndTime();
    co_return true;
}

void GameplayController::AddTimeKeepPlaying(int32_t second, bool setAddedTime)
{
    _timeLeft = std::max(_timeLeft, 0) + second;
    if (setAddedTime)
        _usedAddedTime = true;
    ShowTimeAdded();
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
}

void GameplayController::FlashTimeWarning() const
{
    Widget& warning = GameUIGameplayCtrl::Instance()->imgWarningTime;
    KillTweens(warning.GetObject());
    FadeTo(warning, 1, WarningFadeTime).OnComplete([&warning] {
        FadeTo(warning, 0, WarningFadeTime).SetDelay(WarningHoldTime);
    });
}

// The countdown glows green and swells for a moment, then shows the new time.
void GameplayController::ShowTimeAdded()
{
    GameUIGameplayCtrl& display = *GameUIGameplayCtrl::Instance();
    Text& text = display.txtTimeLeft;
    Object& textObject = text.GetObject();
    KillTweens(textObject);
    if (!_timeTextBrush)
        _timeTextBrush = text.brush;
    const Brush restBrush = *_timeTextBrush;
    text.brush = restBrush;
    textObject.scale = Vec3(1);

    TintText(text, TimeAddedColor, TimeTextTintTime);
    ScaleTo(textObject, TimeTextGrownScale, TimeTextGrowTime).OnComplete([&text, &textObject, restBrush] {
        TintText(text, restBrush.top, TimeTextSettleTime);
        ScaleTo(textObject, 1, TimeTextSettleTime).OnComplete([&text, restBrush] { text.brush = restBrush; });
    });
    display.UpdatePlayTime(_timeLeft);
}

}
