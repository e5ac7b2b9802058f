/*
 * Edits a text at its end, with the caret's active state as the sole record of whether editing is
 * going on. A tap shows the caret, typed keys pass through Edit, and Enter or lost focus hides it
 * and invokes onEndEdit.
 */
#include "Engine/UI/TextField.h"

#include "Engine/Runtime.h"

namespace YmoGames::inline Engine {

TextField::TextField(Object& object)
    : Control(object)
{
    _text.DisableMarkup();
    _caret.SetActive(false);
}

void TextField::OnRelease(bool isTap)
{
    if (isTap)
        _caret.SetActive(true);
}

void TextField::OnType(std::string_view typed)
{
    // Enter hides the caret, so any characters after it in the same input are dropped.
    for (const char32_t key : DecodeUtf8(typed)) {
        if (key == Input::Enter)
            OnFocusLost();
        else if (WantsTyping())
            Edit(key);
    }
}

void TextField::OnFocusLost()
{
    if (!_caret.IsActiveSelf())
        return;
    _caret.SetActive(false);
    onEndEdit.Invoke();
}

void TextField::Edit(char32_t key)
{
    // Works on code points, so that Backspace removes a whole one rather than a byte of it, and
    // the greatest length counts them too.
    std::u32string characters = DecodeUtf8(GetText());
    if (key == Input::Backspace && !characters.empty())
        characters.pop_back();
    else if (key >= ' ' && std::ssize(characters) < _maxLength && GetRuntime().assets.GetFont().HasGlyph(key))
        characters += key;
    else
        return;

    SetText(EncodeUtf8(characters));
    onValueChanged.Invoke();
}

}
