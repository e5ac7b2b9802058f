#pragma once

#include "Platform/Files/FileStore.h"
#include "Platform/LocalLine.h"
#include "Platform/Remote/RemoteConfig.h"

namespace YmoGames::Platform {

// Fetches from remote_config.json, which has the form of the exported template. The values that were activated last
// are kept beside it and hold while that file cannot be read.
class LocalRemoteConfig final : public RemoteConfig {
public:
    LocalRemoteConfig(LocalLine& line, FileStore& files, const std::filesystem::path& folder);

    void SetDefaults(Values defaults, Reply<Done> reply) override;
    void Fetch(Reply<Done> reply) override;
    void Activate(Reply<bool> reply) override;
    std::optional<std::string> GetString(std::string_view key) const override;

private:
    LocalLine& _line;
    FileStore& _files;
    std::filesystem::path _templatePath;
    std::filesystem::path _activePath;
    Values _defaults;
    Values _active;
    std::optional<Values> _fetched;
};

}
