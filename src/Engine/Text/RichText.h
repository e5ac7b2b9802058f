#pragma once

#include "Engine/Core/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace YmoGames::inline Engine {

// Characters with their colours. "<color=green>" or "<color=#RRGGBB>" colours what follows, up to "</color>" or the
// end; anything else in angle brackets is plain text.
struct RichText {
    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);

    std::u32string characters;
    // One for each character; empty where the text's own colour applies.
    std::vector<std::optional<Color>> colors;
};

}
