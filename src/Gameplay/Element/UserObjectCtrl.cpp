/*
 * Sets a person up from the level's data and paints them; a hidden one stays grey under the cover
 * until ShowColor paints the real colour.
 */
#include "Gameplay/Element/UserObjectCtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

void UserObjectCtrl::Init(const UserObjectCfModel& config, const BoardPalette& palette)
{
    // Kept for ShowColor, which paints again later, so the palette must outlive the person.
    _palette = &palette;
    configModel = config;
    dataModel = {.index = config.index, .pos = -1};
    endActionMove = false;
    onActionMove = false;
    objHide.SetActive(config.hide);
    Paint(config.hide ? ObjectType::Gray : config.type);
    ShowOutline(false);
    PlayAnimIdleStand();
}

void UserObjectCtrl::ShowColor()
{
    if (!objHide.IsActiveSelf())
        return;
    objHide.SetActive(false);
    Paint(configModel.type);
}

void UserObjectCtrl::Paint(ObjectType type)
{
    _palette->Paint(humanMesh, type);
    for (Material* mesh : listSubMesh)
        _palette->Paint(*mesh, type);
}

}
