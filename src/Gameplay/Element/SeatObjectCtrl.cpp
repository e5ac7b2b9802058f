#include "Gameplay/Element/SeatObjectCtrl.h"

#include <algorithm>

namespace YmoGames::Mivora::inline Gameplay {

void SeatObjectCtrl::Init(const SeatObjectCfModel& config, const BoardPalette& palette)
{
    configModel = config;
    rgbObj.rotation = {0, 90.f * static_cast<float>(config.direct), 0};
    dataModel = {.index = config.index, .pos = -1};
    listSlot.clear();
    onAction.clear();
    for (int32_t k = 0; k < config.sizeW; ++k) {
        listSlot[k] = SlotFree;
        onAction[k] = false;
    }
    SetSelected(false);
    // A box two or more wide comes from the seat template of its width, whose crate stands in for its seats; the
    // template of a box one wide is all crate.
    const bool crate = config.IsBox() && _objBox;
    if (_objBox)
        _objBox->SetActive(crate);
    for (Material* mesh : listChairMesh) {
        mesh->GetObject().SetActive(!crate);
        if (!config.IsBox())
            palette.Paint(*mesh, config.type);
    }
    if (_objBolts)
        _objBolts->SetActive(config.type == ObjectType::Gray);
}

// A lifted block rises and glows; resting, it is one of the obstacles that the lifted one is swept against.
void SeatObjectCtrl::SetSelected(bool selected)
{
    _selected = selected;
    ShowOutline(selected);
    chairAnim.SetBool("selected", selected);
}

bool SeatObjectCtrl::OnAction() const
{
    return std::ranges::any_of(onAction, [](const auto& entry) { return entry.second; });
}

bool SeatObjectCtrl::HasEmptySlot() const
{
    return std::ranges::any_of(listSlot, [](const auto& entry) { return entry.second < 0; });
}

}
