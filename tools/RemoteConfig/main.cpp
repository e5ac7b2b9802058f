/*
 * Prints the tuning built from the game's default assets as JSON on stdout, either as exported or
 * indented.
 */
#include "App/CommandLine.h"
#include "BaseGame/Firebase/RemoteConfigModel.h"
#include "Engine/Assets.h"
#include "Engine/Core/Json.h"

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
        const std::string exported = RemoteConfigModel::FromAssets(Assets(Assets::DefaultRoot())).ExportToJson();
        // Only --indent parses the exported text again; without it the string is printed
        // unchanged.
        fmt::print("{}\n", isIndented ? Json::Parse(exported)->DumpIndented() : exported);
    });
}
