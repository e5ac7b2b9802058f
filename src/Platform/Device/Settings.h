#pragma once

#include "Platform/Files/FileStore.h"

#include <map>
#include <vector>

namespace YmoGames::Platform {

// What differs between installations and must stay out of the source: the content of settings.json.
struct Settings {
    // Writes a blank file, readable only by its owner, when there is none. A file that cannot be read is left for its
    // owner to mend.
    static Settings Load(FileStore& files, const std::filesystem::path& configFolder);

    std::string AdUnit(std::string_view service, std::string_view format) const;

    // Empty unless this installation signs in with a password of its own instead of the one that every installation
    // shares. Installations whose first start made one up keep it, for their accounts were made with it.
    std::string accountPassword;
    // By service and format, such as "mediation.Rewarded". House ads need none.
    std::map<std::string, std::string> adUnits;
    std::vector<std::string> developerDevices;
};

}
