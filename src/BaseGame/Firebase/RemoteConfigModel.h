#pragma once

#include "BaseGame/Firebase/RemoteConfigKey.h"
#include "Platform/Remote/RemoteConfig.h"

namespace YmoGames::inline Models {
struct ADsCfModel;
struct CurrencyCfModel;
struct GameCfModel;
struct GameplayCfModel;
struct TutorialCfModel;
}

namespace YmoGames::Mivora::inline BaseGame {

template<typename Value>
struct RemoteConfigItemModel {
    RemoteConfigKey key;
    Value defaultValue;
};

using RemoteConfigNumberItemModel = RemoteConfigItemModel<double>;
using RemoteConfigStringItemModel = RemoteConfigItemModel<std::string>;
using RemoteConfigBooleanItemModel = RemoteConfigItemModel<bool>;

// The in-app defaults of remote configuration. They are taken from the configurations as authored on every start, so
// the two cannot drift apart.
struct RemoteConfigModel {
    using Numbers = std::vector<RemoteConfigNumberItemModel>;
    using Strings = std::vector<RemoteConfigStringItemModel>;

    void UpdateLocalRemoteConfig(const GameCfModel& gameCfModel, ADsCfModel adsCfModel, CurrencyCfModel currencyCfModel,
                                 GameplayCfModel gameplayCfModel, TutorialCfModel tutorialCfModel);

    // What is registered with the service. The features' texts are not: while empty, they change nothing.
    Platform::RemoteConfig::Values Defaults() const;

    // The template for the service's console, which is also the form of remote_config.json.
    std::string ExportToJson() const;

    Numbers listConfigCommon;
    Numbers listConfigIaaIap;
    Numbers listConfigFeature;
    Strings listConfigFeatureString;
    Numbers listConfigGameplay;
    Numbers listConfigBooster;
    Numbers listConfigTutorial;
};

}
