#include "BaseGame/Firebase/RemoteConfigModel.h"

#include "BaseGame/IaaIap/ADsCfModel.h"
#include "BaseGame/Models/GameCfModel.h"
#include "Features/Currency/CurrencyCfModel.h"
#include "Gameplay/Models/GameplayCfModel.h"
#include "Tutorial/TutorialCfModel.h"

#include <fmt/core.h>

namespace YmoGames::Mivora::inline BaseGame {

namespace {

// Above any level that matters, so that by default the check for a new version does not depend on the level.
constexpr double DefaultLevelCheckNewVersion = 999;

RemoteConfigModel::Numbers DefaultsOf(const RemoteFields& fields)
{
    RemoteConfigModel::Numbers items;
    for (const RemoteField& field : fields)
        items.push_back({field.key, field.Value()});
    return items;
}

// A fraction comes from a single-precision field, and is written with the digits that give that very value back.
std::string TextOf(double number)
{
    return number == std::trunc(number) ? std::to_string(ToRemoteInteger(number))
                                        : fmt::format("{}", static_cast<float>(number));
}

std::string TextOf(const std::string& text)
{
    return text;
}

template<typename... Values>
Json ParametersOf(const std::vector<RemoteConfigItemModel<Values>>&... lists)
{
    Json parameters = Json::Members();
    const auto add = [&parameters](const auto& list, std::string_view valueType) {
        for (const auto& [key, value] : list)
            parameters.Set(KeyText(key), Json::Members{{"defaultValue", Json::Members{{"value", TextOf(value)}}},
                                                       {"valueType", valueType}});
    };
    (add(lists, std::same_as<Values, double> ? "NUMBER" : "STRING"), ...);
    return Json::Members{{"parameters", parameters}};
}

}

void RemoteConfigModel::UpdateLocalRemoteConfig(const GameCfModel& gameCfModel, ADsCfModel adsCfModel,
                                                CurrencyCfModel currencyCfModel, GameplayCfModel gameplayCfModel,
                                                TutorialCfModel tutorialCfModel)
{
    using enum RemoteConfigKey;
    listConfigCommon = {{level_check_new_version, DefaultLevelCheckNewVersion},
                        {build_version_code, static_cast<double>(gameCfModel.buildVersionCode)}};

    const Numbers ads = DefaultsOf(adsCfModel.Remote());
    listConfigIaaIap = ads;
    for (size_t i = 0; i < ads.size(); ++i)
        listConfigIaaIap.push_back({Offset(inter_start_level_ios, i), ads[i].defaultValue});

    listConfigFeature = DefaultsOf(currencyCfModel.Remote());
    listConfigGameplay = DefaultsOf(gameplayCfModel.RemoteGameplay());
    listConfigBooster = DefaultsOf(gameplayCfModel.RemoteBoosters());
    listConfigTutorial = DefaultsOf(tutorialCfModel.Remote());
}

Platform::RemoteConfig::Values RemoteConfigModel::Defaults() const
{
    Platform::RemoteConfig::Values defaults;
    const auto add = [&defaults](const auto& list) {
        for (const auto& [key, value] : list)
            defaults.emplace(KeyText(key), TextOf(value));
    };
    for (const Numbers* list : {&listConfigCommon, &listConfigIaaIap, &listConfigFeature, &listConfigGameplay,
                                &listConfigBooster, &listConfigTutorial})
        add(*list);
    return defaults;
}

std::string RemoteConfigModel::ExportToJson() const
{
    Json exported = ParametersOf(listConfigCommon);
    exported.Set("parameterGroups", Json::Members{
                                        {"ads_iap", ParametersOf(listConfigIaaIap)},
                                        {"features", ParametersOf(listConfigFeature, listConfigFeatureString)},
                                        {"gameplay", ParametersOf(listConfigGameplay)},
                                        {"booster", ParametersOf(listConfigBooster)},
                                        {"tutorial", ParametersOf(listConfigTutorial)},
                                    });
    return exported.Dump();
}

}
