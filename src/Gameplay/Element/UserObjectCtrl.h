#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Outline.h"
#include "Engine/Tween/Animator.h"
#include "Gameplay/Element/BoardPalette.h"
#include "Gameplay/Element/BoardParts.h"
#include "Gameplay/Models/BoardObjectDbModel.h"
#include "Gameplay/Models/LevelCfModel.h"

namespace YmoGames::Mivora::inline Gameplay {

// One person in a queue: colour, the cover over a colour not yet known, and whether a walk moves them or they sit.
class UserObjectCtrl final : public Component {
public:
    using Component::Component;

    // The figure inside, turned to the seat's facing once seated.
    Object& humanAnimObj = Bind("humanAnimObj");
    Animator& humanAnim = Bind<Animator>("humanAnim");
    Material& humanMesh = Bind<Material>("humanMesh");
    std::vector<Material*> listSubMesh = BindNumbered<Material>(GetObject(), "listSubMesh");
    Object& objHide = Bind("objHide");
    Outline& outline = Bind<Outline>("outline");

    UserObjectCfModel configModel;
    UserObjectDbModel dataModel;
    bool endActionMove = false;
    bool onActionMove = false;

    void Init(const UserObjectCfModel& config, const BoardPalette& palette);
    // Reveals a hidden colour; once shown, it stays.
    void ShowColor();
    void ShowOutline(bool value) { outline.enabled = value; }
    bool IsHidden() const { return objHide.IsActiveSelf(); }

    void PlayAnimIdleStand() { humanAnim.SetBool("walking", false); }
    void PlayAnimWalking() { humanAnim.SetBool("walking", true); }
    void PlayAnimSitting() { humanAnim.SetTrigger("sitting"); }

private:
    void Paint(ObjectType type);

    const BoardPalette* _palette = nullptr;
};

}
