/*
 * Makes a uniquely named folder for a test, writes files into it and deletes it with the object.
 */
#include "Support/TempFolder.h"

#include <fstream>

namespace YmoGames::Tests {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "mivora-test-XXXXXX";
    _path = mkdtemp(pattern.data());
}

TempFolder::~TempFolder()
{
    // With an error code, remove_all reports a failure here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& relative, std::string_view content) const
{
    std::filesystem::create_directories((_path / relative).parent_path());
    std::ofstream(_path / relative, std::ios::binary) << content;
}

}
