#pragma once

#include "Engine/Templates/ObjectFactory.h"

namespace YmoGames::Mivora {

// Teaches the factory every class of the game that a template can ask for.
void AddControllers(ObjectFactory& factory);

}
