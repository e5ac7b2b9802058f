/*
 * Demangles a type's runtime name and keeps what follows the last colon; when demangling fails,
 * the raw name is used.
 */
#include "Engine/Core/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace YmoGames::inline Engine {

std::string UnqualifiedName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = readable ? readable.get() : type.name();
    // Without a colon, rfind gives npos and npos + 1 wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

}
