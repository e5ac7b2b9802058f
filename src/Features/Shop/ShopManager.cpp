/*
 * Keeps the record of what was taken from the shop and decides which packs can still be had. Each
 * change goes into dataModel first and is then committed with the purchase callbacks, through
 * which screens, the banner and the special-pack notice catch up. A routine that runs every second
 * restarts the special cycle and drives the countdowns.
 */
#include "Features/Shop/ShopManager.h"

#include "BaseGame/Common/LocalClock.h"
#include "BaseGame/Common/NetworkPause.h"
#include "BaseGame/Database/ConfigAsset.h"
#include "BaseGame/Firebase/FirebaseManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/Runtime.h"

namespace YmoGames::Mivora::inline Shop {

ShopManager::ShopManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadConfig<ShopCfModel>(GetRuntime().assets, "shop"))
{
    // Listeners thus find notifySpecialPack already up to date when they run.
    _callbackBuyShopPack.beforeInvoke = [this] { UpdateNotify(); };
}

void ShopManager::ResetData()
{
    dataModel = {};
    dataModel.createdTime = Now();
    ResetSpecialPack();
    // The fresh record starts with empty lists; this fits them to the catalogue, as later lookups
    // index them by pack without a range check.
    Repair();
    FirebaseManager::Instance()->SetUserProperty("interads", "0");
    FirebaseManager::Instance()->SetUserProperty("rewardads", "0");
    Commit(_callbackBuyShopPack);
}

void ShopManager::StartCheckResetDataNewDay()
{
    // Needed here because the hook on the purchase callbacks has not run before the first commit.
    UpdateNotify();
    StartRoutine(IEEverySecond([this] {
        // The restart comes before the timer callbacks, so countdowns run in the same second see
        // the new start time.
        if (specialShop && Now() - dataModel.specialPackStartTime >= SpecialPackCycle) {
            ResetSpecialPack();
            Commit(_callbackBuyShopPack);
        }
        InvokeCallbackTimerPack();
    }));
    // This is how UnlockRemoveADs reaches the banner: its commit runs this callback.
    AddCallbackBuyShopPack(*ADsManager::Instance(), [] { ADsManager::Instance()->UpdateBannerStatus(); });
}

bool ShopManager::BuyGoldPack(int32_t index)
{
    const auto isIn = [index](const auto& list) { return index >= 0 && static_cast<size_t>(index) < list.size(); };
    if (!isIn(configModel.listGoldPack) || !isIn(dataModel.listGoldPackStatus))
        return false;

    const GoldPackCfModel& pack = configModel.listGoldPack[index];
    int32_t& takings = dataModel.listGoldPackStatus[index];
    // Worked out before the count goes up, or the bonus would never be paid. With a reward of 1000
    // and a bonus of 500, the first taking gives 1500 and later ones 1000.
    const int64_t gold = pack.reward + (takings == 0 ? pack.bonus : 0);
    AddSaturating(takings, 1);
    Commit(_callbackBuyShopPack);
    GameManager::Instance()->ClaimItem({{ItemType::Gold, gold}}, CurrencyUsePos::in_app_purchase);
    return true;
}

bool ShopManager::BuyShopPack(int32_t index)
{
    // Matched by the pack's own index, not its position, so the catalogue can list packs in any
    // order.
    const auto pack = std::ranges::find(configModel.listShopPack, index, &ShopPackCfModel::index);
    if (pack == configModel.listShopPack.end() || IsAtLimit(*pack))
        return false;
    AddSaturating(dataModel.listShopPackStatus[index], 1);
    Commit(_callbackBuyShopPack);
    return true;
}

bool ShopManager::BuySpecialPack(int32_t index)
{
    if (dataModel.listSpecialPackStatus[index])
        return false;
    dataModel.listSpecialPackStatus[index] = true;
    Commit(_callbackBuyShopPack);
    return true;
}

void ShopManager::UnlockRemoveADs()
{
    dataModel.removeAd = true;
    Commit(_callbackBuyShopPack);
}

bool ShopManager::StaterPackIsExisted() const
{
    const ShopPackCfModel* pack = configModel.GetPackConfig(PackSku::starterpack3);
    // A pack without a time limit does not pass here, unlike in IsPackOnOffer: an existTime of -1
    // leaves less than 1 second.
    return pack && !IsAtLimit(*pack) && TimeLeftOf(*pack) > 0;
}

void ShopManager::Repair()
{
    RepairCounts(dataModel.listShopPackStatus, SlotsFor(configModel.listShopPack));
    RepairCounts(dataModel.listGoldPackStatus, SlotsFor(configModel.listGoldPack));
    RepairFlags(dataModel.listSpecialPackStatus, SlotsFor(configModel.listSpecialPack));
    RepairCounts(dataModel.numbInterShow, dataModel.numbRewardShow);
    RepairTimes(dataModel.specialPackStartTime, dataModel.createdTime);
}

void ShopManager::UpdateNotify()
{
    const ShopPackCfModel* next = NextSpecialPack();
    // Relies on the order of PackSku: SpecialPackFree is 600 and SpecialPackAd 601, while
    // specialpack0 is 602 and raises no notice.
    notifySpecialPack = next && next->sku <= PackSku::SpecialPackAd;
}

void ShopManager::ResetSpecialPack()
{
    dataModel.specialPackStartTime = Now();
    dataModel.listSpecialPackStatus.assign(SlotsFor(configModel.listSpecialPack), false);

    const YmoUtils::LocalTime today = ToLocalTime(Now());
    dataModel.dayNow = YmoUtils::GetDayOfYear(today);
    dataModel.weekNow = YmoUtils::GetIso8601WeekOfYear(today);
    dataModel.monthNow = static_cast<int32_t>(unsigned(YmoUtils::GetDate(today).month()));
    dataModel.yearNow = static_cast<int>(YmoUtils::GetDate(today).year());
}

void ShopManager::CountAd(int32_t& counter, std::string_view property)
{
    Increase(counter, 1);
    FirebaseManager::Instance()->SetUserProperty(property, std::to_string(counter));
}

bool ShopManager::IsPackOnOffer(const ShopPackCfModel& pack) const
{
    if (IsAtLimit(pack))
        return false;
    // A pack with adShow true shows until ads are removed; one with adShow false shows only
    // afterwards.
    if (pack.adPack && pack.adShow == dataModel.removeAd)
        return false;
    return pack.existTime <= 0 || TimeLeftOf(pack) >= 1;
}

bool ShopManager::IsAtLimit(const ShopPackCfModel& pack) const
{
    // A limit of 2 lets takings 0 and 1 through and stops at 2. Without a limit the list is not
    // read at all.
    return pack.limit > 0 && dataModel.listShopPackStatus[pack.index] >= pack.limit;
}

const ShopPackCfModel* ShopManager::NextSpecialPack() const
{
    // The catalogue's order decides which pack is next, while its flag is looked up by the pack's
    // index.
    const auto next = std::ranges::find_if(
        configModel.listSpecialPack, [this](const auto& pack) { return !dataModel.listSpecialPackStatus[pack.index]; });
    return next == configModel.listSpecialPack.end() ? nullptr : &*next;
}

}
