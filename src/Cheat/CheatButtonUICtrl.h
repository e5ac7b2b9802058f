#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

namespace YmoGames::Mivora::inline Cheat {

// A button of the developer panel that carries its operation and its amount: <CheatButton cheat="CheatGold"
// amount="1000"/>. It shows the amount with its sign.
class CheatButtonUICtrl final : public Component {
public:
    explicit CheatButtonUICtrl(Object& object)
        : Component(object)
    {
        Bind<Text>("txtAmount").SetText(fmt::format("{:+}", amount));
    }

    std::string operation = Read<std::string>("cheat", "");
    int64_t amount = Read("amount", 0);

    // An error that names the template's file and line.
    [[noreturn]] void Fail(std::string_view problem) const { Source().FailAt("cheat", problem); }
};

}
