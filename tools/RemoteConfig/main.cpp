#include "App/CommandLine.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Firebase/RemoteConfigModel.h"
#include "BaseGame/IaaIap/ADsCfModel.h"
#include "BaseGame/Models/GameCfModel.h"
#include "Features/Currency/CurrencyCfModel.h"
#include "Features/LevelRace/LevelRaceCfModel.h"
#include "Features/Mailbox/MailboxCfModel.h"
#include "Features/Skins/SkinCfModel.h"
#include "Gameplay/Models/GameplayCfModel.h"
#include "Tutorial/TutorialCfModel.h"

int main(int argc, char** argv)
{
    using namespace YmoGames;
    using namespace YmoGames::Mivora;

    CommandLine commandLine(
        "mivora-remote-config", "",
        "Prints the game's default tuning. Save it as remote_config.json in the services folder and edit it.");
    bool isIndented = false;
    commandLine.AddFlag("--indent", "one value a line, for editing by hand", isIndented);
    return commandLine.Run({argv, argv + argc}, [&] {
        const Assets assets(Assets::DefaultRoot());
        RemoteConfigModel defaults;
        defaults.UpdateLocalRemoteConfig(LoadConfig<GameCfModel>(assets, "game"), {}, {}, {}, {});
        defaults.listConfigFeatureString.push_back(
            {RemoteConfigKey::mailbox_config,
             WriteJson(LoadConfig<MailboxCfModel>(assets, "mailbox").ToJson()).Dump()});
        defaults.listConfigFeatureString.push_back(
            {RemoteConfigKey::level_race_config,
             WriteJson(LoadConfig<LevelRaceCfModel>(assets, "levelrace").ToJson()).Dump()});
        defaults.listConfigFeatureString.push_back(
            {RemoteConfigKey::skin_config, WriteJson(LoadConfig<SkinCfModel>(assets, "skins").ToJson()).Dump()});
        const std::string exported = defaults.ExportToJson();
        fmt::print("{}\n", isIndented ? Json::Parse(exported)->DumpIndented() : exported);
    });
}
