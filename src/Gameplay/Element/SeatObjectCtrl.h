#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Outline.h"
#include "Engine/Tween/Animator.h"
#include "Gameplay/Element/BoardPalette.h"
#include "Gameplay/Element/BoardParts.h"
#include "Gameplay/Models/BoardObjectDbModel.h"
#include "Gameplay/Models/LevelCfModel.h"

#include <map>

namespace YmoGames::Mivora::inline Gameplay {

// One block of one to four seats, or a block box: its slot table, who is on the way to it, and its looks at rest and
// lifted.
class SeatObjectCtrl final : public Component {
public:
    static constexpr int32_t SlotFree = -2;
    static constexpr int32_t SlotReserved = -1;

    using Component::Component;

    Animator& chairAnim = Bind<Animator>("chairAnim");
    std::vector<Material*> listChairMesh = BindNumbered<Material>(GetObject(), "listChairMesh");
    Outline& outline = Bind<Outline>("outline");
    // Carries the block's facing.
    Object& rgbObj = Bind("rgbObj");

    SeatObjectCfModel configModel;
    SeatObjectDbModel dataModel;
    // Per seat, in the block's running direction: free, reserved, or the index of the person who sits there.
    std::map<int32_t, int32_t> listSlot;
    std::map<int32_t, bool> onAction;

    void Init(const SeatObjectCfModel& config, const BoardPalette& palette);
    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }
    // Somebody is on the way to one of its seats, so it stays where it is.
    bool OnAction() const;
    void ShowOutline(bool value) { outline.enabled = value; }
    // A seat that is free or reserved.
    bool HasEmptySlot() const;
    // Grey seats and block boxes are bolted down.
    bool IsMovable() const { return configModel.type != ObjectType::Gray && !configModel.IsBox(); }

private:
    Object* _objBolts = BindOptional("objBolts");
    Object* _objBox = BindOptional("objBox");
    bool _selected = false;
};

}
