/*
 * Turns accepted presses into events and derives its look from two flags, held and interactable.
 * Whatever changes a flag calls RefreshLook before it raises an event, so handlers already see the
 * new look.
 */
#include "Engine/UI/Button.h"

#include "Engine/Render/PictureLibrary.h"
#include "Engine/Runtime.h"

namespace YmoGames::inline Engine {

Button::Button(Object& object)
    : Control(object)
    , _pressedPicture(GetRuntime().assets.Pictures().FromAttribute(Source(), "pressed"))
    , _offPicture(GetRuntime().assets.Pictures().FromAttribute(Source(), "off"))
{
    if (!Read("interactable", true))
        SetInteractable(false);
}

// Switching off during a press leaves it held: the release is still reported, but no click
// follows.
void Button::SetInteractable(bool interactable)
{
    _isInteractable = interactable;
    _widget.isGrey = !interactable;
    RefreshLook();
}

void Button::OnPress(Vec2)
{
    if (!_isInteractable)
        return;
    _isHeld = true;
    RefreshLook();
    onPress.Invoke();
}

void Button::OnRelease(bool isTap)
{
    // A press that began while the button was off never set the flag, so its release is dropped
    // too.
    if (!std::exchange(_isHeld, false))
        return;
    RefreshLook();
    onRelease.Invoke();
    // Asked after onRelease, whose handlers may have switched the button off or ended it.
    if (isTap && _isInteractable && IsAlive())
        onClick.Invoke();
}

void Button::RefreshLook()
{
    if (_face)
        _face->position.y = _isHeld ? _sink : 0;
    if (!_pressedPicture && !_offPicture)
        return;

    // Off wins over held, and a state without its own picture falls back to the one the image had
    // at construction.
    const Picture* special = !_isInteractable ? _offPicture : _isHeld ? _pressedPicture : nullptr;
    _image.picture = special ? special : _restPicture;
}

}
