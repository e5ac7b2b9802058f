#pragma once

#include <filesystem>
#include <string>

namespace YmoGames::Tests {

// A folder that is gone after the test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }

    // Creates the folders on the way.
    void Write(const std::filesystem::path& relative, std::string_view content) const;

private:
    std::filesystem::path _path;
};

}
