#pragma once

#include <string>
#include <typeinfo>

namespace YmoGames::inline Engine {

std::string UnqualifiedName(const std::type_info& type);

// The class's name as it is written, without its namespace.
template<typename T>
const std::string& ClassName()
{
    static const std::string Name = UnqualifiedName(typeid(T));
    return Name;
}

}
