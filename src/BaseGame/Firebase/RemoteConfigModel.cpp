/*
 * Turns the game's configurations into the in-app defaults of remote configuration and writes them
 * out in two forms. UpdateLocalRemoteConfig has to run first, since it fills the lists that the
 * rest reads; FromAssets does this for a fresh model. Defaults then flattens the number lists into
 * pairs of key and text, while ExportToJson nests the same numbers, together with the features'
 * texts, in a template. Campaign levels take a path of their own and become text only when
 * RemoteConfigLevelList is asked for one.
 */
#include "BaseGame/Firebase/RemoteConfigModel.h"

#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/IaaIap/ADsCfModel.h"
#include "BaseGame/Models/GameCfModel.h"
#include "Features/Currency/CurrencyCfModel.h"
#include "Features/LevelRace/LevelRaceCfModel.h"
#include "Features/Mailbox/MailboxCfModel.h"
#include "Features/Quest/QuestCfModel.h"
#include "Features/Ranking/RankingCfModel.h"
#include "Features/Roulette/RouletteCfModel.h"
#include "Features/Skins/SkinCfModel.h"
#include "Gameplay/Models/GameplayCfModel.h"
#include "Gameplay/Models/LevelRemoteModel.h"
#include "Gameplay/Rules/LevelNumbers.h"
#include "Tutorial/TutorialCfModel.h"

#include <fmt/core.h>

namespace YmoGames::Mivora::inline BaseGame {

namespace {

// Above any level that matters, so that by default the check for a new version does not depend on the level.
constexpr double DefaultLevelCheckNewVersion = 999;

RemoteConfigModel::Numbers DefaultsOf(const RemoteFields& fields)
{
    // The values are copied out here, so the result stays valid after the configuration that the
    // fields point into is gone.
    RemoteConfigModel::Numbers items;
    for (const RemoteField& field : fields)
        items.push_back({field.key, field.Value()});
    return items;
}

// A fraction comes from a single-precision field, and is written with the digits that give that very value back.
std::string TextOf(double number)
{
    // A whole number loses its decimal point: 999.0 becomes "999". A float field holding 0.1
    // arrives as 0.10000000149011612, and the cast back to float makes it "0.1" again. Whole
    // numbers outside the range of int32_t come out as ToRemoteInteger limits them.
    return number == std::trunc(number) ? std::to_string(ToRemoteInteger(number))
                                        : fmt::format("{}", static_cast<float>(number));
}

// Lets the generic loops below treat number and text items alike.
std::string TextOf(const std::string& text)
{
    return text;
}

// Each list brings its own value type, so numbers and texts can share one "parameters" object. The
// number 999 becomes a default value of "999" marked NUMBER; the value itself is text in either
// case.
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

// Packs a whole configuration into the text of a single key, unlike DefaultsOf, which gives every
// field its own key.
template<typename Config>
RemoteConfigStringItemModel TextItemOf(RemoteConfigKey key, const Config& config)
{
    return {key, WriteJson(config.ToJson()).Dump()};
}

}

RemoteConfigLevelList::RemoteConfigLevelList(LevelList levels)
    : _levels(std::move(levels))
{
    // There are keys for so many levels and no more.
    if (_levels.size() > CampaignListSize)
        _levels.resize(CampaignListSize, {});
}

// With three levels, 0 to 2 give the level texts, 3 gives the versions and 4 the required builds.
// The index is not checked: anything above 4 would also give the required builds, so callers must
// stay within the number of levels plus two.
RemoteConfigStringItemModel RemoteConfigLevelList::operator[](size_t index) const
{
    using enum RemoteConfigKey;
    if (index < _levels.size())
        return {Offset(level_campaign_00001, index), _levels[index].ToJson().Dump()};
    if (index == _levels.size())
        return {level_campaign_version, VersionsOf(&LevelCfModel::version)};
    return {level_campaign_build_version_required, VersionsOf(&LevelCfModel::buildVersionRequired)};
}

std::optional<std::string> RemoteConfigLevelList::Find(RemoteConfigKey key) const
{
    using enum RemoteConfigKey;
    const size_t count = _levels.size();
    // For a key that comes before the first level key this subtraction wraps round to a huge
    // number, which is why the place is used only together with the key >= level_campaign_00001
    // test.
    const auto place = static_cast<size_t>(key) - static_cast<size_t>(level_campaign_00001);
    std::optional<size_t> index;
    if (key == level_campaign_version)
        index = count;
    else if (key == level_campaign_build_version_required)
        index = count + 1;
    else if (key >= level_campaign_00001 && place < count)
        index = place;
    // Without levels even the two list keys have no default, rather than the text of an empty
    // list. With three levels, the fourth level key has place 3, matches no branch and ends here
    // too.
    if (!index || count == 0)
        return std::nullopt;
    return (*this)[*index].defaultValue;
}

// One entry for each level, in level order, so the position in the list identifies the level. It
// goes through the whole campaign on each call.
std::string RemoteConfigLevelList::VersionsOf(int32_t LevelCfModel::* field) const
{
    std::vector<int32_t> versions;
    versions.reserve(_levels.size());
    for (size_t i = 0; i < _levels.size(); ++i)
        versions.push_back(_levels[i].*field);
    return WriteJson(versions).Dump();
}

// Configurations with number fields come by value because their field lists hold pointers into
// them; the copies live until the numbers have been read. Each list is assigned anew, so a second
// call replaces the earlier defaults instead of adding to them.
void RemoteConfigModel::UpdateLocalRemoteConfig(const GameCfModel& gameCfModel, ADsCfModel adsCfModel,
                                                CurrencyCfModel currencyCfModel, const QuestCfModel& questCfModel,
                                                const MailboxCfModel& mailboxCfModel,
                                                const RouletteCfModel& rouletteCfModel, const SkinCfModel& skinCfModel,
                                                const LevelRaceCfModel& levelRaceCfModel,
                                                const RankingCfModel& rankingCfModel, GameplayCfModel gameplayCfModel,
                                                TutorialCfModel tutorialCfModel)
{
    using enum RemoteConfigKey;
    listConfigCommon = {{level_check_new_version, DefaultLevelCheckNewVersion},
                        {build_version_code, static_cast<double>(gameCfModel.buildVersionCode)}};

    const Numbers ads = DefaultsOf(adsCfModel.Remote());
    listConfigIaaIap = ads;
    // The iOS keys get the same defaults by position: ads[1], the inter_capping value, goes to the
    // key one after inter_start_level_ios. The iOS keys must therefore follow one another in the
    // order of ADsCfModel::Remote(). Looping over the separate copy keeps the loop from chasing
    // the list it extends.
    for (size_t i = 0; i < ads.size(); ++i)
        listConfigIaaIap.push_back({Offset(inter_start_level_ios, i), ads[i].defaultValue});

    listConfigFeature = DefaultsOf(currencyCfModel.Remote());
    listConfigFeatureString = {
        TextItemOf(mailbox_config, mailboxCfModel), TextItemOf(quest_config, questCfModel),
        TextItemOf(spin_config, rouletteCfModel),   TextItemOf(level_race_config, levelRaceCfModel),
        TextItemOf(skin_config, skinCfModel),       TextItemOf(ranking_config, rankingCfModel)};
    listConfigGameplay = DefaultsOf(gameplayCfModel.RemoteGameplay());
    listConfigBooster = DefaultsOf(gameplayCfModel.RemoteBoosters());
    listConfigTutorial = DefaultsOf(tutorialCfModel.Remote());
    // Comes after both reads of gameplayCfModel, because it moves the levels out of it.
    listLevelCampaign = RemoteConfigLevelList(std::move(gameplayCfModel.listLevel));
}

RemoteConfigModel RemoteConfigModel::FromAssets(const Assets& assets)
{
    RemoteConfigModel defaults;
    // The empty arguments stand for configurations that take their values from their own
    // initializers instead of an asset, such as the 8 of interStartLevel.
    defaults.UpdateLocalRemoteConfig(
        LoadConfig<GameCfModel>(assets, "game"), {}, {}, LoadConfig<QuestCfModel>(assets, "quest"),
        LoadConfig<MailboxCfModel>(assets, "mailbox"), LoadConfig<RouletteCfModel>(assets, "roulette"),
        LoadConfig<SkinCfModel>(assets, "skins"), LoadConfig<LevelRaceCfModel>(assets, "levelrace"),
        LoadConfig<RankingCfModel>(assets, "ranking"), {}, {});
    return defaults;
}

Platform::RemoteConfig::Values RemoteConfigModel::Defaults() const
{
    Platform::RemoteConfig::Values defaults;
    // Numbers go through the same TextOf as in the export, so both forms give a key the same text.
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
    // The common numbers stay at the top level, outside any group; the groups are then added
    // beside them.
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
