#pragma once

#include <vector>

// The fixed orders in which the managers take their turns. A new feature joins them here.
namespace YmoGames::Mivora::inline BaseGame {

class CloudDataOwner;

namespace ManagerOrders {

// For loading, resetting, uploading and restoring. A record's repair may read the records before it.
std::vector<CloudDataOwner*> DataOwners();

void RepairRecords();
void StartLoops();
void ReloadRemoteConfigs();

}

}
