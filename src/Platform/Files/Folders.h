#pragma once

#include <filesystem>
#include <string_view>

namespace YmoGames::Platform {

// Where a game keeps what it writes.
struct Folders {
    // The user's XDG folders for an app of that name.
    static Folders Default(std::string_view app);

    std::filesystem::path data;
    std::filesystem::path services;
    std::filesystem::path config;
};

}
