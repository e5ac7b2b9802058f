#pragma once

#include "Engine/Core/Json.h"
#include "Platform/Result.h"

#include <filesystem>

namespace YmoGames::Mivora::inline Common {

// The files of the saved records, one for each record key.
class SaveFile {
public:
    static void SetBasePath(std::string path) { basePath = std::move(path); }
    static const std::string& BasePath() { return basePath; }

    // Hands the file's content to `accept` and says whether that took it. A file that is there but of no use is
    // renamed to "<name>.bad", so that the first-run values which replace it do not destroy what might be mended.
    static bool Load(std::string_view key, const std::function<bool(const Json&)>& accept);

    static Platform::Status Save(std::string_view key, const Json& content);

private:
    static std::filesystem::path JoinString(std::string_view key);

    static inline std::string basePath;
};

}
