/*
 * Builds the scene of one run and settles it at the end. The constructor works from the bottom up:
 * controller classes, platform services, managers, the world and finally the screens. Each layer
 * may rely on those made before it, and because the scene is taken down newest first, this order
 * also decides what is still alive during the teardown. Managers are reached through their
 * Instance functions, so none may be asked for before CreateManagers has made it.
 */
#include "App/Game.h"

#include "App/Controllers.h"
#include "BaseGame/Database/CloudSaveManager.h"
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "BaseGame/Localization/LocalizationManager.h"
#include "Cheat/CheatManager.h"
#include "Features/AfkReward/AfkRewardManager.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/Mailbox/MailboxManager.h"
#include "Features/Profile/ProfileManager.h"
#include "Features/Quest/QuestManager.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Roulette/RouletteManager.h"
#include "Features/Shop/ShopManager.h"
#include "Features/Skins/SkinManager.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora {

namespace {

// Gives each manager a child object named after its class. The fold over the comma operator runs
// from left to right, so the order of the template arguments is the order of creation: in
// CreateAll<A, B>, A is made first and taken down last.
template<typename... Managers>
void CreateAll(Object& parent)
{
    (parent.CreateChild(ClassName<Managers>()).template Add<Managers>(), ...);
}

}

// The scene is taken down newest first: the screens, which may still pay something, then the managers with the save
// queue, and last the services that all of them use.
Game::Game(Assets& assets, AudioOutput& audio, const Platform::Machine& machine, uint64_t seed, PixelSize screen)
    : runtime(assets, audio, seed)
{
    runtime.canvas.Resize(screen);
    AddControllers(runtime.factory);

    auto& services = runtime.scene.Root().CreateChild("platform").Add<Platform::LocalServices>(machine, "mivora");
    // GameServices keeps a reference to what All() gives it rather than a copy, so the platform
    // object has to be there first and stay until GameServices is gone.
    runtime.scene.Root().CreateChild("services").Add<GameServices>(services.All());
    CreateManagers();
    runtime.factory.Instantiate("GameplayController", runtime.scene.Root().CreateChild("world"));
    const Object& screens = runtime.factory.Instantiate("GameUIController", runtime.canvas.CreateLayer("screens"));
    // This comes last because the layer exists only once the screens have been instantiated.
    services.SetAdLayer(*screens.Find("adLayer"));
}

Game::~Game()
{
    // The body of a destructor runs before the members are destroyed, so the managers in the
    // runtime's scene still exist here.
    GameManager::Instance()->Settle();
}

void Game::CreateManagers()
{
    Object& managers = runtime.scene.Root().CreateChild("managers");
    CreateAll<SaveDataManager, CloudSaveManager, GameManager, DeviceManager, LocalizationManager, ADsManager>(managers);
    CreateAll<CheatManager, TutorialManager, ProfileManager, CurrencyManager, GameplayManager, ChallengeManager,
              ShopManager, SkinManager, QuestManager, RouletteManager, MailboxManager, LevelRaceManager,
              AfkRewardManager, RankingManager, BattlePassManager, EventSpinManager>(managers);

    RemoteConfigModel defaults;
    defaults.UpdateLocalRemoteConfig(GameManager::Instance()->configModel, ADsManager::Instance()->configModel,
                                     CurrencyManager::Instance()->configModel, QuestManager::Instance()->configModel,
                                     MailboxManager::Instance()->configModel, RouletteManager::Instance()->configModel,
                                     SkinManager::Instance()->configModel, LevelRaceManager::Instance()->configModel,
                                     RankingManager::Instance()->configModel, GameplayManager::Instance()->configModel,
                                     TutorialManager::Instance()->configModel);
    // FirebaseManager is made after the others because its defaults are gathered from their config
    // models.
    managers.CreateChild(ClassName<FirebaseManager>()).Add<FirebaseManager>(std::move(defaults));
}

}
