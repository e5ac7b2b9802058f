#pragma once

#include "BaseGame/Database/FeatureManager.h"
#include "Features/Shop/ShopCfModel.h"
#include "Features/Shop/ShopDbModel.h"

namespace YmoGames::Mivora::inline Shop {

// Owns which packs have been taken, whether ads are removed, and the three-day cycle of the special packs.
class ShopManager final : public FeatureManager<ShopManager, ShopDbModel> {
public:
    static constexpr int64_t SpecialPackCycle = int64_t{3} * 24 * 60 * 60;

    explicit ShopManager(Object& object);

    ShopCfModel configModel;
    // The next special pack costs nothing, or only an ad.
    bool notifySpecialPack = false;
    // The special shop's popup. A cycle that has run out starts again only while the player is looking.
    Owner specialShop;

    void ResetData() override;
    void StartCheckResetDataNewDay();

    // Grants the gold itself. Says whether there was such a pack to take.
    bool BuyGoldPack(int32_t index);
    // These two say whether the pack could be taken; the caller grants its items only then.
    bool BuyShopPack(int32_t index);
    bool BuySpecialPack(int32_t index);
    void UnlockRemoveADs();

    bool HasSpecialPackNotDone() const { return NextSpecialPack() != nullptr; }
    bool StaterPackIsExisted() const;

    // Whether a shop screen shows the pack now: below its limit, in its remove-ads state and within its time.
    bool IsPackOnOffer(const ShopPackCfModel& pack) const;
    bool IsAtLimit(const ShopPackCfModel& pack) const;
    // Seconds until a timed pack goes; 0 or less once it has.
    int64_t TimeLeftOf(const ShopPackCfModel& pack) const { return dataModel.createdTime + pack.existTime - Now(); }

    void ADsInterShow() { CountAd(dataModel.numbInterShow, "interads"); }
    void ADsRewardShow() { CountAd(dataModel.numbRewardShow, "rewardads"); }

    REGISTRY(TimerPack)
    REGISTRY(BuyShopPack)

private:
    void Repair() override;
    void UpdateNotify();
    void ResetSpecialPack();
    void CountAd(int32_t& counter, std::string_view property);
    const ShopPackCfModel* NextSpecialPack() const;
};

}
