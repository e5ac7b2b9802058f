#pragma once

#include "BaseGame/Firebase/RemoteConfigKey.h"
#include "Gameplay/Models/LevelList.h"
#include "Platform/Remote/RemoteConfig.h"

namespace YmoGames::inline Models {
struct ADsCfModel;
struct CurrencyCfModel;
struct GameCfModel;
struct GameplayCfModel;
struct LevelRaceCfModel;
struct MailboxCfModel;
struct QuestCfModel;
struct RankingCfModel;
struct RouletteCfModel;
struct SkinCfModel;
struct TutorialCfModel;
}

namespace YmoGames::inline Engine {
class Assets;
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

// The defaults of the campaign's level keys: one level text for each level from level_campaign_00001 on, then the
// list of every level's version and the list of every level's required build. Each text is made when it is asked
// for, since making them all would read every level at start-up.
class RemoteConfigLevelList {
public:
    RemoteConfigLevelList() = default;
    explicit RemoteConfigLevelList(LevelList levels);

    // Item i: level i, while i is below the number of levels; then the two lists.
    RemoteConfigStringItemModel operator[](size_t index) const;
    // The default of a level key; nothing for any other key.
    std::optional<std::string> Find(RemoteConfigKey key) const;

private:
    std::string VersionsOf(int32_t LevelCfModel::* field) const;

    // The levels as authored, apart from those that the game plays, so that a level taken from remote values
    // leaves the default as it was.
    LevelList _levels;
};

// The in-app defaults of remote configuration. They are taken from the configurations as authored on every start, so
// the two cannot drift apart.
struct RemoteConfigModel {
    using Numbers = std::vector<RemoteConfigNumberItemModel>;
    using Strings = std::vector<RemoteConfigStringItemModel>;

    void UpdateLocalRemoteConfig(const GameCfModel& gameCfModel, ADsCfModel adsCfModel, CurrencyCfModel currencyCfModel,
                                 const QuestCfModel& questCfModel, const MailboxCfModel& mailboxCfModel,
                                 const RouletteCfModel& rouletteCfModel, const SkinCfModel& skinCfModel,
                                 const LevelRaceCfModel& levelRaceCfModel, const RankingCfModel& rankingCfModel,
                                 GameplayCfModel gameplayCfModel, TutorialCfModel tutorialCfModel);
    // The defaults of the configurations as they are authored, without the levels: what the template is made of.
    static RemoteConfigModel FromAssets(const Assets& assets);

    // What is registered with the service. The features' texts are not: while empty, they change nothing. The level
    // texts stand in for defaults of the service's where it has no value of its own (`FindLevelDefault`), so that
    // they are made only when read.
    Platform::RemoteConfig::Values Defaults() const;
    std::optional<std::string> FindLevelDefault(RemoteConfigKey key) const { return listLevelCampaign.Find(key); }

    // The template for the service's console, which is also the form of remote_config.json.
    std::string ExportToJson() const;

    Numbers listConfigCommon;
    Numbers listConfigIaaIap;
    Numbers listConfigFeature;
    Strings listConfigFeatureString;
    Numbers listConfigGameplay;
    Numbers listConfigBooster;
    Numbers listConfigTutorial;
    RemoteConfigLevelList listLevelCampaign;
};

}
