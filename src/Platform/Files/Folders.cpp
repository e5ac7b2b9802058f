/*
 * Works out an app's folders from the XDG variables, or from HOME where they are unset.
 */
#include "Platform/Files/Folders.h"

#include <cstdlib>

namespace YmoGames::Platform {

namespace {

std::filesystem::path XdgFolder(const char* variable, std::string_view belowHome)
{
    // A relative value is passed over like an unset one.
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
        return folder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome;
}

}

Folders Folders::Default(std::string_view app)
{
    const std::filesystem::path data = XdgFolder("XDG_DATA_HOME", ".local/share") / app;
    // For "demo" the services folder is a sibling, demo-services, not a child of demo.
    return {data, data.string() + "-services", XdgFolder("XDG_CONFIG_HOME", ".config") / app};
}

}
