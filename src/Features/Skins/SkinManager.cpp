/*
 * Runs the four kinds of skin through one set of private methods, each handed a Kind: a row of
 * member pointers that says which record fields, configuration list and listeners to use. The
 * public methods, whether named for a kind or given a SkinKind, mostly just pick the row. A
 * purchase goes through UnlockByTickets into Unlock, which sets the flag, may move the cinema
 * build on, commits and logs. Equip and ResetNotify also end in Commit with the kind's listeners.
 * Flags, tags and configured skins share one index, so Repair has to fill up the flag lists when
 * the configuration has grown.
 */
#include "Features/Skins/SkinManager.h"

#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Engine/Runtime.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Skins/SkinFlags.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline Skin {

// Where the record keeps one kind's state, and where the configuration keeps its skins.
struct SkinManager::Kind {
    // Sent as the type in the skin_unlocked event.
    std::string_view name;
    int32_t SkinDbModel::* selected;
    // One flag per skin, in the order of the configuration. It may be longer than the
    // configuration's list.
    std::vector<bool> SkinDbModel::* owned;
    bool SkinDbModel::* notify;
    std::vector<bool> SkinDbModel::* tagNew;
    std::vector<SkinItemCfModel> SkinCfModel::* skins;
    // A member of the manager, not of the record, so it is reached through this and not through
    // dataModel.
    CallbackRegistry SkinManager::* listeners;
};

// Unlock, UnlockByTickets and ResetData compare addresses with this row to single out the kind
// that is built, so a Kind has to be passed by reference or pointer; a copy would not be
// recognised.
const SkinManager::Kind SkinManager::Cinema{"stage",
                                            &SkinDbModel::skinCinemaSelected,
                                            &SkinDbModel::listSkinCinemaStatus,
                                            &SkinDbModel::notifyNewSkinCinema,
                                            &SkinDbModel::listTagNewSkinCinemaStatus,
                                            &SkinCfModel::listSkinCinemaConfig,
                                            &SkinManager::_callbackSkinCinema};
const SkinManager::Kind SkinManager::Chair{"chair",
                                           &SkinDbModel::skinChairSelected,
                                           &SkinDbModel::listSkinChairStatus,
                                           &SkinDbModel::notifyNewSkinChair,
                                           &SkinDbModel::listTagNewSkinChairStatus,
                                           &SkinCfModel::listSkinChairConfig,
                                           &SkinManager::_callbackSkinChair};
const SkinManager::Kind SkinManager::Ground{"ground",
                                            &SkinDbModel::skinGroundSelected,
                                            &SkinDbModel::listSkinGroundStatus,
                                            &SkinDbModel::notifyNewSkinGround,
                                            &SkinDbModel::listTagNewSkinGroundStatus,
                                            &SkinCfModel::listSkinGroundConfig,
                                            &SkinManager::_callbackSkinGround};
const SkinManager::Kind SkinManager::Human{"human",
                                           &SkinDbModel::skinHumanSelected,
                                           &SkinDbModel::listSkinHumanStatus,
                                           &SkinDbModel::notifyNewSkinHuman,
                                           &SkinDbModel::listTagNewSkinHumanStatus,
                                           &SkinCfModel::listSkinHumanConfig,
                                           &SkinManager::_callbackSkinHuman};
// KindOf uses the value of a SkinKind as an index here, so the order must match the enum:
// SkinKind::Ground is 2 and finds Ground. A new kind needs its place in both.
const SkinManager::Kind* const SkinManager::Kinds[] = {&Cinema, &Chair, &Ground, &Human};

namespace {

// The cinema that a new player builds first, where the configuration has it.
constexpr int32_t FirstCinemaBuild = 1;
// The build target of a player who has every cinema.
constexpr int32_t NoCinemaBuild = -1;

// With three models, index 2 gives the third, while 3 and -1 both give the first. The list must
// not be empty, because the fallback reads its first entry.
template<typename Model>
const Model& AtOrFirst(const std::vector<Model>& models, int32_t index)
{
    return models[index >= 0 && index < std::ssize(models) ? index : 0];
}

SkinCfModel LoadSkinConfig(Assets& assets)
{
    // Throws when the check reports a problem, so no manager is constructed on a configuration
    // that failed it. An empty text means that there is none.
    auto config = LoadConfig<SkinCfModel>(assets, "skins");
    if (const std::string problem = config.Check(assets.Templates()); !problem.empty())
        throw Error("config/skins.json: {}", problem);
    return config;
}

}

// The base is constructed before configModel is filled, so anything that reads the configuration
// has to wait until this constructor is done.
SkinManager::SkinManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadSkinConfig(GetRuntime().assets))
{
}

void SkinManager::ResetData()
{
    // The lists are rebuilt from the configuration rather than cleared flag by flag, so they end
    // up exactly as long as its skins.
    for (const Kind* kind : Kinds) {
        dataModel.*kind->selected = 0;
        auto& owned = dataModel.*kind->owned;
        auto& tagNew = dataModel.*kind->tagNew;
        owned.clear();
        tagNew.clear();
        for (const SkinItemCfModel& skin : configModel.*kind->skins) {
            owned.push_back(skin.unlockType == SkinUnlockType::Free);
            tagNew.push_back(skin.isNewSkin);
        }
        // Only the stage starts with its notification on; the other three start without one.
        dataModel.*kind->notify = kind == &Cinema;
    }
    // The first target is set directly, with BuildSteps empty steps. If the configuration lacks
    // that stage, ChooseNextCinemaBuild below replaces both the target and the progress.
    dataModel.cinemaBuildIndex = FirstCinemaBuild;
    dataModel.cinemaBuildProgress.assign(BuildSteps, 0);
    // A reset of all data is not repaired afterwards, and a target without a stage would name one that is not there.
    if (!Has(Cinema, FirstCinemaBuild))
        ChooseNextCinemaBuild();
    Push();
    // Comes last, so that the listeners find all four kinds and the build already reset.
    InvokeAll();
}

// A text that does not parse leaves the skins as they were, but the listeners hear of it all the same.
void SkinManager::ReloadRemoteConfig()
{
    FirebaseManager& firebase = *FirebaseManager::Instance();
    // Without a remote text nothing has changed, so this returns before the listeners are called.
    if (firebase.GetRemoteConfigString(RemoteConfigKey::skin_config).empty())
        return;
    firebase.ReadRemoteText(RemoteConfigKey::skin_config, [this](const Json& json) {
        // The result is empty when the JSON does not fit the model. The configuration is then not
        // touched, and the lambda reports the failure by returning false.
        const auto remote = ReadJson<SkinRemoteModel>(json);
        if (remote)
            configModel.FromJson(*remote);
        return remote.has_value();
    });
    // Cheaper steps may have paid for the cinema already; it is finished as if its last ticket had just landed.
    FinishPaidCinemaBuild();
    // Runs after the build is settled, so listeners see the new prices together with the target
    // that follows from them.
    InvokeAll();
}

// Also the way a finished build hands over its stage. If the index is the current target, Unlock
// picks the next one.
void SkinManager::UnlockSkinCinema(int32_t index, bool notify)
{
    Unlock(Cinema, index, notify);
}

void SkinManager::UnlockSkinChair(int32_t index, bool notify)
{
    Unlock(Chair, index, notify);
}

void SkinManager::UnlockSkinGround(int32_t index, bool notify)
{
    Unlock(Ground, index, notify);
}

void SkinManager::UnlockSkinHuman(int32_t index, bool notify)
{
    Unlock(Human, index, notify);
}

void SkinManager::UnlockAllSkin()
{
    // Each list keeps its length and has every flag set, extra ones included. The equipped skins,
    // the notifications and the new tags stay as they are.
    for (std::vector<bool>* owned : {&dataModel.listSkinCinemaStatus, &dataModel.listSkinChairStatus,
                                     &dataModel.listSkinGroundStatus, &dataModel.listSkinHumanStatus})
        owned->assign(owned->size(), true);
    dataModel.cinemaBuildIndex = NoCinemaBuild;
    dataModel.cinemaBuildProgress.clear();
    Push();
}

// Paid in tickets, like the two methods below.
bool SkinManager::UnlockSkinChairByGold(int32_t index)
{
    return UnlockByTickets(Chair, index);
}

bool SkinManager::UnlockSkinGroundByGold(int32_t index)
{
    return UnlockByTickets(Ground, index);
}

bool SkinManager::UnlockSkinHumanByGold(int32_t index)
{
    return UnlockByTickets(Human, index);
}

void SkinManager::EquipSkinCinema(int32_t index)
{
    Equip(Cinema, index);
}

void SkinManager::EquipSkinChair(int32_t index)
{
    Equip(Chair, index);
}

void SkinManager::EquipSkinGround(int32_t index)
{
    Equip(Ground, index);
}

void SkinManager::EquipSkinHuman(int32_t index)
{
    Equip(Human, index);
}

void SkinManager::ResetNotifyNewSkinCinema()
{
    ResetNotify(Cinema);
}

void SkinManager::ResetNotifyNewSkinChair()
{
    ResetNotify(Chair);
}

void SkinManager::ResetNotifyNewSkinGround()
{
    ResetNotify(Ground);
}

void SkinManager::ResetNotifyNewSkinHuman()
{
    ResetNotify(Human);
}

// Refers straight into configModel, which a remote configuration can change, so fetch it again
// rather than keep it.
const std::vector<SkinItemCfModel>& SkinManager::Skins(SkinKind kind) const
{
    return configModel.*KindOf(kind).skins;
}

bool SkinManager::IsOwned(SkinKind kind, int32_t index) const
{
    return IsSet(dataModel.*KindOf(kind).owned, index);
}

bool SkinManager::IsTaggedNew(SkinKind kind, int32_t index) const
{
    return IsSet(dataModel.*KindOf(kind).tagNew, index);
}

int32_t SkinManager::Selected(SkinKind kind) const
{
    return dataModel.*KindOf(kind).selected;
}

bool SkinManager::HasNotify(SkinKind kind) const
{
    return dataModel.*KindOf(kind).notify;
}

int SkinManager::AddCallback(SkinKind kind, const Tracked& owner, Action action)
{
    return (this->*KindOf(kind).listeners).Add(owner, std::move(action));
}

// Returns false for SkinKind::Stage, whatever the balance, because UnlockByTickets refuses the
// kind that is built.
bool SkinManager::BuySkin(SkinKind kind, int32_t index)
{
    return UnlockByTickets(KindOf(kind), index);
}

void SkinManager::EquipSkin(SkinKind kind, int32_t index)
{
    Equip(KindOf(kind), index);
}

void SkinManager::ResetNotify(SkinKind kind)
{
    ResetNotify(KindOf(kind));
}

// The index was checked against the list of skins, not against this in-game list, so AtOrFirst
// covers the case where the two differ in length. The three methods below work the same way.
const CinemaGameplayModel& SkinManager::EquippedCinema() const
{
    return AtOrFirst(configModel.listSkinCinemaInGame, dataModel.skinCinemaSelected);
}

const ChairGameplayModel& SkinManager::EquippedChair() const
{
    return AtOrFirst(configModel.listSkinChairInGame, dataModel.skinChairSelected);
}

const GroundGameplayModel& SkinManager::EquippedGround() const
{
    return AtOrFirst(configModel.listSkinGroundInGame, dataModel.skinGroundSelected);
}

const HumanGameplayModel& SkinManager::EquippedHuman() const
{
    return AtOrFirst(configModel.listSkinHumanInGame, dataModel.skinHumanSelected);
}

// The first stage is everybody's. A list grows to the configuration, and what it gains starts as a new player's
// would; a longer one keeps its extra flags. An equipped skin that the configuration no longer has gives way to the
// first.
void SkinManager::Repair()
{
    std::vector<bool>& stages = dataModel.listSkinCinemaStatus;
    // A record that does not own the first stage also loses its build: the target is dropped here,
    // and RepairCinemaBuild chooses a fresh one at the end.
    if (stages.empty() || !stages[0]) {
        if (stages.empty())
            stages.push_back(true);
        stages[0] = true;
        dataModel.cinemaBuildIndex = -1;
        dataModel.cinemaBuildProgress.clear();
    }

    for (const Kind* kind : Kinds) {
        const auto& skins = configModel.*kind->skins;
        auto& owned = dataModel.*kind->owned;
        auto& tagNew = dataModel.*kind->tagNew;
        // Starts at the old length, so existing flags are kept: with 3 flags and 5 skins, only
        // places 3 and 4 are added.
        for (size_t place = owned.size(); place < skins.size(); ++place)
            owned.push_back(skins[place].unlockType == SkinUnlockType::Free);
        for (size_t place = tagNew.size(); place < skins.size(); ++place)
            tagNew.push_back(skins[place].isNewSkin);
        int32_t& selected = dataModel.*kind->selected;
        if (!Has(*kind, selected))
            selected = 0;
    }
    // Has to follow the loop, because choosing a target reads the stage flags that the loop fills
    // in.
    RepairCinemaBuild();
}

// Also asked about values straight from the record, such as a build target of -1, hence the lower
// bound.
bool SkinManager::Has(const Kind& kind, int32_t index) const
{
    return index >= 0 && index < std::ssize(configModel.*kind.skins);
}

// Does not ask whether the skin is owned already: unlocking it again still commits and logs an
// event.
void SkinManager::Unlock(const Kind& kind, int32_t index, bool notify)
{
    if (!Has(kind, index))
        return;
    if (&kind == &Cinema)
        Log::Debug("UnlockSkinCinema ===>>> {}", index);

    // The flag must be set before ChooseNextCinemaBuild, which takes the first unowned stage that
    // is built and would otherwise pick this one again.
    SetFlag(dataModel.*kind.owned, index, true);
    // Assigned, not added: false also switches off a notification that an earlier unlock left on.
    dataModel.*kind.notify = notify;
    if (&kind == &Cinema && index == dataModel.cinemaBuildIndex)
        ChooseNextCinemaBuild();
    Commit(this->*kind.listeners);

    // Index and level are sent counting from one, so the skin at index 0 is logged as 1.
    FirebaseManager::Instance()->LogEvent(
        "skin_unlocked", {{"index", std::to_string(index + 1)},
                          {"type", kind.name},
                          {"level", std::to_string(GameplayManager::Instance()->dataModel.levelSelected + 1)}});
}

// Every refusal comes before the wallet is touched, so false means that no tickets were spent.
bool SkinManager::UnlockByTickets(const Kind& kind, int32_t index)
{
    if (&kind == &Cinema || !Has(kind, index) || IsSet(dataModel.*kind.owned, index))
        return false;
    const SkinItemCfModel& skin = (configModel.*kind.skins)[index];
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // A balance equal to the price is enough: 200 tickets buy a skin that costs 200.
    if (skin.unlockType != SkinUnlockType::Gold || wallet.dataModel.ticket < skin.unlockValue)
        return false;
    wallet.ChangeTicket(-skin.unlockValue);
    Unlock(kind, index, false);
    return true;
}

void SkinManager::Equip(const Kind& kind, int32_t index)
{
    if (!Has(kind, index))
        return;
    dataModel.*kind.selected = index;
    // Wearing a skin takes away its own new tag; the notification of the kind stays until
    // ResetNotify.
    SetFlag(dataModel.*kind.tagNew, index, false);
    Commit(this->*kind.listeners);
}

// Clears the mark of the whole kind and leaves the new tags of single skins alone.
void SkinManager::ResetNotify(const Kind& kind)
{
    dataModel.*kind.notify = false;
    Commit(this->*kind.listeners);
}

// Calls the listeners in the order of Kinds and saves nothing itself.
void SkinManager::InvokeAll()
{
    for (const Kind* kind : Kinds)
        (this->*kind->listeners).Invoke();
}

}
