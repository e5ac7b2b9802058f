/*
 * Serves remote config values from files, in the stages of fetching and activating. Fetch reads
 * the template into _fetched, Activate copies that into _active and saves it, and GetString looks
 * only at _active and _defaults. The constructor loads the last saved active values, so they hold
 * before any fetch.
 */
#include "Platform/Remote/LocalRemoteConfig.h"

#include "Engine/Core/Log.h"

namespace YmoGames::Platform {

namespace {

// Somebody editing the file by hand may well leave the quotes off a number or an object.
void AddParameters(const Json& holder, RemoteConfig::Values& values)
{
    for (const auto& [key, parameter] : holder["parameters"].MembersOrNone()) {
        // An unquoted 5 is kept as the text "5" through Dump; a parameter without a value is left
        // out.
        if (const Json& value = parameter["defaultValue"]["value"]; !value.IsNull())
            values[key] = value.TextOr(value.Dump());
    }
}

}

LocalRemoteConfig::LocalRemoteConfig(LocalLine& line, FileStore& files, const std::filesystem::path& folder)
    : _line(line)
    , _files(files)
    , _templatePath(folder / "remote_config.json")
    , _activePath(folder / "remote_config.active.json")
{
    if (const Result<Json> kept = _files.ReadJson(_activePath)) {
        for (const auto& [key, value] : kept->MembersOrNone())
            _active[key] = value.TextOr("");
    }
}

void LocalRemoteConfig::SetDefaults(Values defaults, Reply<Done> reply)
{
    _defaults = std::move(defaults);
    _line.Acknowledge("remoteConfig.setDefaults", std::move(reply));
}

void LocalRemoteConfig::Fetch(Reply<Done> reply)
{
    _line.Answer("remoteConfig.fetch", std::move(reply), [this]() -> Status {
        // A missing template counts as an empty one and the fetch succeeds; an unreadable one
        // fails and leaves the earlier _fetched as it was.
        const Result<Json> published = _files.Exists(_templatePath) ? _files.ReadJson(_templatePath) : Json();
        if (!published)
            return published.GetFailure();

        AddParameters(*published, _fetched.emplace());
        // Groups are added after the top-level parameters, so a key found in both takes the
        // group's value.
        for (const auto& [name, group] : (*published)["parameterGroups"].MembersOrNone())
            AddParameters(group, *_fetched);
        return Done();
    });
}

void LocalRemoteConfig::Activate(Reply<bool> reply)
{
    _line.Answer("remoteConfig.activate", std::move(reply), [this]() -> Result<bool> {
        // Activating the same fetch twice answers true at most once, as _active then equals
        // _fetched.
        if (!_fetched || *_fetched == _active)
            return false;

        _active = *_fetched;
        // A failed save is only logged: the new values hold for this run, but may not be there at
        // the next start.
        if (const Status kept = _files.Replace(_activePath, Json(Json::Members(_active.begin(), _active.end())).Dump());
            !kept)
            Log::Warning("{}", kept.Message());
        return true;
    });
}

std::optional<std::string> LocalRemoteConfig::GetString(std::string_view key) const
{
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    }
    return std::nullopt;
}

}
