#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "Engine/UI/Widget.h"

#include <optional>

namespace YmoGames::Mivora::inline Common {

enum class PopupAction {
    None,
    OpenAlpha,
    CloseAlpha,
    OpenScale,
    CloseScale,
    OpenMoveUp,
    OpenMoveDown,
    OpenMoveLeft,
    OpenMoveRight,
    CloseMoveUp,
    CloseMoveDown,
    CloseMoveLeft,
    CloseMoveRight
};

// Gives a popup or overlay its way in and out: the backdrop fades while the content scales or slides.
class PopupBaseCtrl final : public Component {
public:
    using Component::Component;

    // Any of these may be absent.
    Widget* bgAlpha = BindOptional<Widget>("bgAlpha");
    Object* content = BindOptional("content");
    Object* marginTop = BindOptional("marginTop");
    Object* marginBottom = BindOptional("marginBottom");
    Object* marginLeft = BindOptional("marginLeft");
    Object* marginRight = BindOptional("marginRight");

    bool closeDestroy = Read("closeDestroy", true);
    bool playSound = Read("playSound", true);

    // Dropped, with its callback, while an animation runs.
    void Open(PopupAction action, Action callback = {});

    // Asked for while the popup opens, it follows the opening; asked for while it closes, it is dropped.
    void Close(PopupAction action, Action callback = {});

    // An animation is running, and taps are to be ignored.
    bool OnAction() const { return _phase != Phase::Still; }
    bool IsActive() const;
    void SetMarginPos(Object* mt, Object* mb, Object* ml, Object* mr);

    void OpenImmediate() { Open(PopupAction::None); }
    void OpenPopup() { OpenScale(); }
    void OpenScale() { Open(PopupAction::OpenScale); }
    void OpenAlpha() { Open(PopupAction::OpenAlpha); }
    void OpenMoveUp() { Open(PopupAction::OpenMoveUp); }
    void OpenMoveDown() { Open(PopupAction::OpenMoveDown); }
    void OpenMoveLeft() { Open(PopupAction::OpenMoveLeft); }
    void OpenMoveRight() { Open(PopupAction::OpenMoveRight); }
    void CloseImmediate() { Close(PopupAction::None); }
    void ClosePopup() { CloseScale(); }
    void CloseScale() { Close(PopupAction::CloseScale); }
    void CloseAlpha() { Close(PopupAction::CloseAlpha); }
    void CloseMoveUp() { Close(PopupAction::CloseMoveUp); }
    void CloseMoveDown() { Close(PopupAction::CloseMoveDown); }
    void CloseMoveLeft() { Close(PopupAction::CloseMoveLeft); }
    void CloseMoveRight() { Close(PopupAction::CloseMoveRight); }

private:
    enum class Phase { Still, Opening, Closing };

    void Init();
    void AnimateIn(PopupAction action, const Action& whenDone);
    void AnimateOut(PopupAction action, const Action& whenDone);
    void OpenOnComplete(const Action& callback);
    void CloseOnComplete(const Action& callback);
    void SetPose(bool isShown);
    Object* MarginOf(PopupAction action) const;

    Phase _phase = Phase::Still;
    // Relative to the layout, so that it holds when the window changes.
    std::optional<Vec3> _initPOs;
    Action _closeAfterOpening;
};

}
