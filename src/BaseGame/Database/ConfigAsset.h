#pragma once

#include "BaseGame/Database/Fields.h"
#include "Engine/Assets.h"
#include "Engine/Core/Error.h"

namespace YmoGames::inline Models {

// Reads config/<name>.json. It ships with the game, so one that does not fit is an Error.
template<typename Config>
Config LoadConfig(const Assets& assets, std::string_view name)
{
    const std::string path = fmt::format("config/{}.json", name);
    auto config = ReadJson<Config>(Json::Parse(assets.ReadText(path)).value_or(Json()));
    if (!config)
        throw Error("{} is malformed", path);
    return std::move(*config);
}

}
