/*
 * Reads settings.json into Settings, writing a blank one first if there is none. Missing entries
 * and failed reads become empty values, so Load always returns something to play with, and AdUnit
 * looks up units in the result.
 */
#include "Platform/Device/Settings.h"

#include "Engine/Core/Log.h"

namespace YmoGames::Platform {

namespace {

Json Blank()
{
    Json adUnits;
    // These names must match what AdUnit builds from service and format, with a dot between.
    for (const char* unit :
         {"mediation.Interstitial", "mediation.Rewarded", "mediation.Banner", "mediation.MediumRectangle",
          "mobileAds.Interstitial", "mobileAds.Rewarded", "mobileAds.Banner", "mobileAds.AppOpen"})
        adUnits.Set(unit, "");
    return Json::Members{{"adMediationKey", ""}, {"adUnits", adUnits}, {"developerDevices", Json::Array()}};
}

// The blank file shows its owner what can be set. Playing does not depend on writing it.
Result<Json> ReadOrWriteBlank(FileStore& files, const std::filesystem::path& path)
{
    if (files.Exists(path))
        return files.ReadJson(path);
    if (const Status written = files.Replace(path, Blank().DumpIndented() + '\n'); !written)
        Log::Warning("the settings could not be written: {}", written.Message());
    return Blank();
}

}

Settings Settings::Load(FileStore& files, const std::filesystem::path& configFolder)
{
    const Result<Json> json = ReadOrWriteBlank(files, configFolder / "settings.json");
    if (!json) {
        Log::Warning("playing without settings: {}", json.Message());
        // The file exists here, so it is not replaced by a blank one, and its owner's entries are
        // kept.
        return {};
    }

    Settings settings{.accountPassword = (*json)["accountPassword"].TextOr("")};
    // A unit that is not a text becomes empty rather than failing the whole load.
    for (const auto& [name, unit] : (*json)["adUnits"].MembersOrNone())
        settings.adUnits[name] = unit.TextOr("");
    for (const Json& device : (*json)["developerDevices"].ItemsOrNone())
        settings.developerDevices.push_back(device.TextOr(""));
    return settings;
}

std::string Settings::AdUnit(std::string_view service, std::string_view format) const
{
    const auto unit = adUnits.find(fmt::format("{}.{}", service, format));
    // A unit that is not listed and one left blank look the same to the caller.
    return unit == adUnits.end() ? std::string() : unit->second;
}

}
