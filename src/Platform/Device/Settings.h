#pragma once

#include "Platform/Files/FileStore.h"

#include <map>
#include <vector>

namespace YmoGames::Platform {

// What differs between installations and must stay out of the source: the content of settings.json.
struct Settings {
    // Writes the file with a random password when it has none. A file that cannot be read is left for its owner to
    // mend.
    static Settings Load(FileStore& files, const std::filesystem::path& configFolder);

    std::string AdUnit(std::string_view service, std::string_view format) const;

    // Empty when none could be read or kept; there is then no account.
    std::string accountPassword;
    // By service and format, such as "mediation.Rewarded". House ads need none.
    std::map<std::string, std::string> adUnits;
    std::vector<std::string> developerDevices;
};

}
