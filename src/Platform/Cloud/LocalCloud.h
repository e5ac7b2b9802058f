/*
 * Joins accounts and cloud saves in one object, so that the player set by signing in or up decides
 * whose entries are loaded and saved.
 */
#pragma once

#include "Platform/Cloud/Accounts.h"
#include "Platform/Cloud/CloudSave.h"
#include "Platform/Files/FileStore.h"
#include "Platform/LocalLine.h"

namespace YmoGames::Platform {

// Keeps accounts/<player id>.json with a salted password hash, and cloud/<player id>/<key>.json.
class LocalCloud final : public Accounts, public CloudSave {
public:
    LocalCloud(LocalLine& line, FileStore& files, std::filesystem::path folder);

    void Initialize(Reply<Done> reply) override;
    void SignIn(const std::string& userName, const std::string& password, Reply<std::string> reply) override;
    void SignUp(const std::string& userName, const std::string& password, Reply<std::string> reply) override;
    void Load(const std::string& key, Reply<std::optional<Json>> reply) override;
    void Save(const std::string& key, const Json& value, Reply<Done> reply) override;

private:
    std::filesystem::path AccountPath(const std::string& playerId) const;
    // Fails while nobody is signed in, so callers must check it before using the path.
    Result<std::filesystem::path> EntryPath(const std::string& key) const;

    LocalLine& _line;
    FileStore& _files;
    std::filesystem::path _folder;
    // Empty until the first successful sign-in or sign-up; there is no signing out.
    std::string _signedInPlayer;
};

}
