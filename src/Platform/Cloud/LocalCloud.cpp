/*
 * Keeps accounts and cloud entries as JSON files, and answers every call over the local line. A
 * successful SignIn or SignUp sets the signed-in player, which EntryPath then uses to find the
 * folder for Load and Save; before that, both fail. A failed attempt leaves the earlier player
 * signed in.
 */
#include "Platform/Cloud/LocalCloud.h"

#include "Platform/Crypto.h"

namespace YmoGames::Platform {

namespace {

// Hexadecimal digits, so 80 bits of the hash. Changing this, or the prefix below, would give
// existing players other paths and lose them their files.
constexpr size_t PlayerIdLength = 20;

// Worked out rather than stored, so that nothing in the shared folder decides which path is opened.
std::string PlayerIdOf(const std::string& userName)
{
    return Crypto::Sha256("player:" + userName).substr(0, PlayerIdLength);
}

}

LocalCloud::LocalCloud(LocalLine& line, FileStore& files, std::filesystem::path folder)
    : _line(line)
    , _files(files)
    , _folder(std::move(folder))
{
}

void LocalCloud::Initialize(Reply<Done> reply)
{
    _line.Acknowledge("accounts.initialize", std::move(reply));
}

void LocalCloud::SignIn(const std::string& userName, const std::string& password, Reply<std::string> reply)
{
    _line.Answer("accounts.signIn", std::move(reply),
                 [this, playerId = PlayerIdOf(userName), password]() -> Result<std::string> {
                     const Result<Json> account = _files.ReadJson(AccountPath(playerId));
                     // A missing account and a wrong password give the same message. An account
                     // without a hash yields an empty text, which cannot equal the 64 digits that
                     // HashPassword returns.
                     if (!account
                         || (*account)["passwordHash"].TextOr("")
                                != Crypto::HashPassword(password, (*account)["salt"].TextOr("")))
                         return Failure{"wrong user name or password"};
                     return _signedInPlayer = playerId;
                 });
}

void LocalCloud::SignUp(const std::string& userName, const std::string& password, Reply<std::string> reply)
{
    _line.Answer("accounts.signUp", std::move(reply),
                 [this, playerId = PlayerIdOf(userName), password]() -> Result<std::string> {
                     if (password.empty())
                         return Failure{"an account needs a password"};
                     // Checked before writing, since the write below would replace the other
                     // player's account.
                     if (_files.Exists(AccountPath(playerId)))
                         return Failure{"the user name is taken"};

                     // A new salt for each account makes equal passwords hash differently. It is
                     // stored beside the hash because SignIn needs it to repeat the hashing.
                     const std::string salt = Crypto::RandomToken();
                     const Json account =
                         Json::Members{{"salt", salt}, {"passwordHash", Crypto::HashPassword(password, salt)}};
                     // The player is signed in only once the account is on disk.
                     if (const Status written = _files.Replace(AccountPath(playerId), account.Dump()); !written)
                         return written.GetFailure();
                     return _signedInPlayer = playerId;
                 });
}

void LocalCloud::Load(const std::string& key, Reply<std::optional<Json>> reply)
{
    _line.Answer("cloud.load/" + key, std::move(reply), [this, key]() -> Result<std::optional<Json>> {
        const auto path = EntryPath(key);
        if (!path)
            return path.GetFailure();
        // Asked before reading, because ReadJson on a missing file would turn a key that was never
        // saved into a failure.
        if (!_files.Exists(*path))
            return std::optional<Json>();

        const Result<Json> value = _files.ReadJson(*path);
        return value ? Result(std::optional(*value)) : value.GetFailure();
    });
}

void LocalCloud::Save(const std::string& key, const Json& value, Reply<Done> reply)
{
    // The value is turned into text at the call, so the work does not depend on the caller's
    // object afterwards.
    _line.Answer("cloud.save/" + key, std::move(reply), [this, key, text = value.Dump()] {
        const auto path = EntryPath(key);
        return path ? _files.Replace(*path, text) : path.GetFailure();
    });
}

std::filesystem::path LocalCloud::AccountPath(const std::string& playerId) const
{
    return _folder / "accounts" / (playerId + ".json");
}

Result<std::filesystem::path> LocalCloud::EntryPath(const std::string& key) const
{
    // Without this check the empty identifier would drop out of the path, and the entry would land
    // directly in the cloud folder.
    if (_signedInPlayer.empty())
        return Failure{"nobody is signed in"};
    return _folder / "cloud" / _signedInPlayer / (key + ".json");
}

}
