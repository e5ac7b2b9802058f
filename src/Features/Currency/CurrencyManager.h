#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "BaseGame/Models/GameEnums.h"
#include "Features/Currency/CurrencyCfModel.h"
#include "Features/Currency/CurrencyDbModel.h"

namespace YmoGames::Mivora::inline Currency {

// Owns the player's gold, tickets and hearts and the stock of boosters. A spender tests the balance first.
class CurrencyManager final : public FeatureManager<CurrencyManager, CurrencyDbModel> {
public:
    using FeatureManager::FeatureManager;

    CurrencyCfModel configModel;

    void ResetData() override;
    void ReloadRemoteConfig();
    void StartCheckHeartRecovery();

    void ChangeGold(int64_t value, CurrencyUsePos pos);
    void ChangeTicket(int32_t value);

    int32_t GetHeartMaxStack() const
    {
        return dataModel.heartExtra ? configModel.heartMaxStackExtra : configModel.heartMaxStack;
    }
    bool HasEndlessHearts() const { return dataModel.heartEndlessTime >= Now(); }
    int64_t SecondsToNextHeart() const { return dataModel.heartRecoveryTime + configModel.heartRecvTime - Now(); }

    // Neither losses nor gains count while hearts are endless.
    void ChangeHeart(int32_t value);
    void ChangeHeartEndlessTime(int64_t seconds);
    void EnableHeartExtra(bool enable);

    int32_t GetNumbBooster(BoosterIndex index) const { return dataModel.listBooster[IndexOf(index)]; }
    int32_t GetNumbBoosterPre(BoosterPreIndex index) const { return dataModel.listBoosterPre[IndexOf(index)]; }

    // A negative value is a use.
    void ChangeNumbBooster(BoosterIndex index, int32_t value, CurrencyUsePos pos);
    void ChangeNumbBoosterPre(BoosterPreIndex index, int32_t value, CurrencyUsePos pos);

    // These four log nothing. The first adds to the stock, despite its name; the others set.
    void SetNumbBooster(BoosterIndex index, int32_t value);
    void SetNumbBoosterUsed(BoosterIndex index, int32_t value);
    void SetNumbBoosterPre(BoosterPreIndex index, int32_t value);
    void SetNumbBoosterPreUsed(BoosterPreIndex index, int32_t value);

    // Marks a booster that the player has just reached as not yet tried. The record is written at once and nobody is
    // told, because the level screen does it while it draws the booster.
    void IntroduceBooster(BoosterIndex index);

    REGISTRY(ChangeGold)
    REGISTRY(ChangeTicket)
    REGISTRY(ChangeHeart)
    REGISTRY(ChangeBooster)
    REGISTRY(ChangeBoosterPre)

private:
    struct BoosterFamily;

    static const BoosterFamily InLevel;
    static const BoosterFamily BeforeLevel;

    void Repair() override;
    Routine IEHeartRecovery();
    void RecoverHearts(UnixTime now);
    void FillHearts();
    void ChangeStock(const BoosterFamily& family, size_t index, std::string_view name, int32_t value,
                     CurrencyUsePos pos);
    void InvokeAllButPreBoosters();
};

}
