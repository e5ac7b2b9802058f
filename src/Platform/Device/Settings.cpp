#include "Platform/Device/Settings.h"

#include "Engine/Core/Log.h"
#include "Platform/Crypto.h"

namespace YmoGames::Platform {

namespace {

Json Blank()
{
    Json adUnits;
    for (const char* unit :
         {"mediation.Interstitial", "mediation.Rewarded", "mediation.Banner", "mediation.MediumRectangle",
          "mobileAds.Interstitial", "mobileAds.Rewarded", "mobileAds.Banner", "mobileAds.AppOpen"})
        adUnits.Set(unit, "");
    return Json::Members{
        {"accountPassword", ""}, {"adMediationKey", ""}, {"adUnits", adUnits}, {"developerDevices", Json::Array()}};
}

// A password that cannot be kept would make an account that nobody can sign in to again.
Result<Json> ReadWithPassword(FileStore& files, const std::filesystem::path& path)
{
    Result<Json> stored = files.Exists(path) ? files.ReadJson(path) : Blank();
    if (!stored || !(*stored)["accountPassword"].TextOr("").empty())
        return stored;

    Json completed = *stored;
    completed.Set("accountPassword", Crypto::RandomToken());
    const Status written = files.Replace(path, completed.DumpIndented() + '\n');
    return written ? Result(completed) : written.GetFailure();
}

}

Settings Settings::Load(FileStore& files, const std::filesystem::path& configFolder)
{
    const Result<Json> json = ReadWithPassword(files, configFolder / "settings.json");
    if (!json) {
        Log::Warning("playing without settings: {}", json.Message());
        return {};
    }

    Settings settings{.accountPassword = (*json)["accountPassword"].TextOr("")};
    for (const auto& [name, unit] : (*json)["adUnits"].MembersOrNone())
        settings.adUnits[name] = unit.TextOr("");
    for (const Json& device : (*json)["developerDevices"].ItemsOrNone())
        settings.developerDevices.push_back(device.TextOr(""));
    return settings;
}

std::string Settings::AdUnit(std::string_view service, std::string_view format) const
{
    const auto unit = adUnits.find(fmt::format("{}.{}", service, format));
    return unit == adUnits.end() ? std::string() : unit->second;
}

}
