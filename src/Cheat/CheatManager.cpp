/*
 * Saves the defaults at once when no record loads, so that the next start finds one.
 */
#include "Cheat/CheatManager.h"

namespace YmoGames::Mivora::inline Cheat {

bool CheatManager::ReloadData()
{
    if (LoadRecord())
        return false;
    SaveNow();
    return true;
}

}
