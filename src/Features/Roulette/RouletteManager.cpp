/*
 * Keeps the stock of spins and decides what the next turn costs. A turn is chosen by NextSpin when
 * it begins and taken by BookSpin when it ends, so the day may change in between. Changes to the
 * counts notify the listeners, and UpdateNotify derives both flags from the counts and the
 * configuration. The day moves on only through the check that StartCheckResetDataNewDay sets
 * running every second.
 */
#include "Features/Roulette/RouletteManager.h"

#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Roulette {

RouletteManager::RouletteManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadConfig<RouletteCfModel>(GetRuntime().assets, "roulette"))
{
    // There is no earlier configuration to fall back on here, so a fault throws, whereas a faulty
    // remote one is logged and dropped.
    if (const std::string fault = configModel.Check(); !fault.empty())
        throw Error("config/roulette.json does not fit the wheel: {}", fault);
    _callbackData.beforeInvoke = [this] { UpdateNotify(); };
}

void RouletteManager::ResetData()
{
    const LocalDay today = LocalDay::Today();
    dataModel.year = today.year;
    dataModel.dayOfYear = today.dayOfYear;
    // With 1 free spin and 2 ad spins the count starts at -1. The free spin brings it to 0, the ad
    // spins to 1 and 2, and at 2 the day is used up.
    dataModel.spinToday = -configModel.numbSpinFreeOneDay;
    dataModel.spinBonus = 0;
    dataModel.spinBonusCounter = 0;
    Commit(_callbackData);
}

// A new number of free spins counts from the next day on; today's spins stay as they are.
void RouletteManager::ReloadRemoteConfig()
{
    FirebaseManager& firebase = *FirebaseManager::Instance();
    if (firebase.GetRemoteConfigString(RemoteConfigKey::spin_config).empty())
        return;
    firebase.ReadRemoteText(RemoteConfigKey::spin_config, [this](const Json& json) {
        const auto remote = ReadJson<RouletteRemoteModel>(json);
        if (!remote)
            return false;
        // Checked as a separate copy, so a refused configuration leaves the one in use untouched.
        const RouletteCfModel taken = remote->ToModel();
        if (const std::string fault = taken.Check(); !fault.empty()) {
            Log::Warning("spin_config does not fit the wheel: {}", fault);
            return false;
        }
        configModel = taken;
        return true;
    });
    // The flags depend on the ad limit and on the wins per bonus spin, so they can change although
    // no count has.
    InvokeCallbackData();
}

void RouletteManager::StartCheckResetDataNewDay()
{
    UpdateNotify();
    StartRoutine(IEEverySecond([this] { CheckNewDay(); }));
}

std::optional<SpinKind> RouletteManager::NextSpin() const
{
    if (dataModel.spinToday < 0)
        return SpinKind::Free;
    if (dataModel.spinBonus > 0)
        return SpinKind::Bonus;
    if (configModel.AdSpinsAreEndless() || dataModel.spinToday < configModel.numbSpinADsOneDay)
        return SpinKind::Ad;
    return std::nullopt;
}

// A bonus spin belongs to no day and is taken whatever the date. For the others the day matters:
// once midnight has set the count to -1, booking yesterday's turn would raise it to 0 and use up
// today's free spin.
void RouletteManager::BookSpin(SpinKind kind, LocalDay startedOn)
{
    if (kind == SpinKind::Bonus)
        return ChangeSpinBonus(-1);
    if (SpinDay() == startedOn)
        ChangeSpinToDay(1);
}

// Whole division drops the remainder: 23 wins at 10 a spin earn 2, take 20 off the counter and
// leave 3. The wins go before any spin is paid, so a second claim in the meantime finds nothing.
int32_t RouletteManager::ClaimBonusSpins()
{
    const int32_t earned = BonusSpinsEarned();
    if (earned > 0)
        ChangeSpinBonusCounter(-earned * configModel.numbLevelBonusSpin);
    return earned;
}

void RouletteManager::ChangeSpinToDay(int32_t value)
{
    Increase(dataModel.spinToday, value);
    InvokeCallbackData();
}

void RouletteManager::ChangeSpinBonus(int32_t value)
{
    Increase(dataModel.spinBonus, value);
    InvokeCallbackData();
}

void RouletteManager::ChangeSpinBonusCounter(int32_t value)
{
    Increase(dataModel.spinBonusCounter, value);
    InvokeCallbackData();
}

// The ad flag does not wait for the free spins to be used: at -1 with a limit of 2 both flags are
// true.
void RouletteManager::UpdateNotify()
{
    hasNotify = dataModel.spinToday < 0 || dataModel.spinBonus > 0 || BonusSpinsEarned() > 0;
    hasNotifyAd = configModel.AdSpinsAreEndless() || dataModel.spinToday < configModel.numbSpinADsOneDay;
}

// Only a later day gives the free spins back, so that a clock set back gives nothing twice.
void RouletteManager::CheckNewDay()
{
    const LocalDay today = LocalDay::Today();
    if (today <= SpinDay())
        return;
    dataModel.year = today.year;
    dataModel.dayOfYear = today.dayOfYear;
    // Set, not added to, so unused free spins do not pile up. Bonus spins and counted wins carry
    // over.
    dataModel.spinToday = -configModel.numbSpinFreeOneDay;
    Commit(_callbackData);
}

// Counts from another device or an older build are never below nothing.
void RouletteManager::Repair()
{
    // spinToday is left out because a negative value there means free spins.
    dataModel.spinBonus = std::max(dataModel.spinBonus, 0);
    dataModel.spinBonusCounter = std::max(dataModel.spinBonusCounter, 0);
}

}
