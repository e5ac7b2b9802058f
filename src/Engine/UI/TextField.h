#pragma once

#include "Engine/Scene/Event.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/Text.h"

namespace YmoGames::inline Engine {

// One line of text that the player edits at its end. Editing begins with a tap and ends with Enter or a press
// elsewhere. Its parts are "text" and "caret".
class TextField final : public Control {
public:
    explicit TextField(Object& object);

    Event<> onValueChanged;
    Event<> onEndEdit;

    // Tells no listener.
    void SetText(std::string text) { _text.SetText(std::move(text)); }
    const std::string& GetText() const { return _text.GetText(); }

    void OnRelease(bool isTap) override;
    bool WantsTyping() const override { return _caret.IsActive(); }
    void OnType(std::string_view typed) override;
    void OnFocusLost() override;

private:
    void Edit(char32_t key);

    Text& _text = Bind<Text>("text");
    Object& _caret = Bind("caret");
    int _maxLength = Read("maxLength", 64);
};

}
