#pragma once

#include "Engine/Templates/Element.h"

#include <filesystem>

namespace YmoGames::inline Engine {

// The root element of a file, as it is written. The label stands for the file in messages.
Element ReadXml(const std::filesystem::path& path, std::string_view label);

}
