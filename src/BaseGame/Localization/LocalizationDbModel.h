#pragma once

#include "BaseGame/Database/GameDbModel.h"
#include "BaseGame/Localization/SystemLanguage.h"

namespace YmoGames::Mivora::inline Localization {

// The chosen language. It stays on the device and survives a reset.
struct LocalizationDbModel : SavedRecord<LocalizationDbModel> {
    SystemLanguage language = SystemLanguage::Unknown;

    static constexpr auto Fields() { return std::tuple(Field{"language", &Self::language}); }
};

}
