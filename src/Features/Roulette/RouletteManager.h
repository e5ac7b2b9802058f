#pragma once

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Database/FeatureManager.h"
#include "Features/Roulette/RouletteCfModel.h"
#include "Features/Roulette/RouletteDbModel.h"

namespace YmoGames::Mivora::inline Roulette {

// What the next turn of the wheel costs.
enum class SpinKind { Free, Bonus, Ad };

// Owns the daily roulette: the day's free and ad spins, which come back each local day, the bonus spins held, and
// the campaign wins that earn more of them.
class RouletteManager final : public FeatureManager<RouletteManager, RouletteDbModel> {
public:
    explicit RouletteManager(Object& object);

    RouletteCfModel configModel;
    // A free or bonus spin is there, or a bonus spin waits to be claimed.
    bool hasNotify = false;
    // An ad spin is left today.
    bool hasNotifyAd = false;

    void ResetData() override;
    void ReloadRemoteConfig();
    void StartCheckResetDataNewDay();

    // The day whose spins the record holds.
    LocalDay SpinDay() const { return {dataModel.year, dataModel.dayOfYear}; }
    // A free spin first, then a bonus spin, then an ad spin; none once all are taken.
    std::optional<SpinKind> NextSpin() const;
    // The bonus spins that the campaign wins counted so far are worth.
    int32_t BonusSpinsEarned() const { return dataModel.spinBonusCounter / configModel.numbLevelBonusSpin; }

    // Takes a turn of that kind, begun on that day, off the stock once the wheel has stopped. A free or ad spin
    // begun on a day that has since gone belongs to that day and is not taken from the new one.
    void BookSpin(SpinKind kind, LocalDay startedOn);
    // Turns the counted wins into bonus spins and keeps the rest. Returns how many, each to be paid with
    // ChangeSpinBonus as it lands.
    int32_t ClaimBonusSpins();

    void ChangeSpinToDay(int32_t value);
    void ChangeSpinBonus(int32_t value);
    void ChangeSpinBonusCounter(int32_t value);

    void UpdateNotify();

    REGISTRY(Data)

private:
    void Repair() override;
    void CheckNewDay();
};

}
