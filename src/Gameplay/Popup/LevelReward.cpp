#include "Gameplay/Popup/LevelReward.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/Rewards/RewardScreen.h"
#include "Engine/Scene/Scene.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/DropItemController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline Gameplay {

namespace {

constexpr int32_t Tenths = 10;

std::vector<int32_t> SplitInTenths(int32_t amount)
{
    std::vector<int32_t> shares(Tenths, amount / Tenths);
    shares.back() = amount - shares.front() * (Tenths - 1);
    return shares;
}

// The counters of the home screen's map tab, which the player is about to see again; the icons fly to where the
// popup stood when there is none.
Vec3 TargetOf(std::string_view part)
{
    DropItemController& drops = *DropItemController::Instance();
    const RewardScreen* map = RewardScreen::Find(drops.GetObject().GetScene().Root(), ScreenKind::MapTab);
    const std::optional<Vec3> target = map ? map->PositionOf(part) : std::nullopt;
    return target.value_or(drops.dropArea.WorldPosition());
}

void FlyReward(ItemType type, std::string_view target, const std::vector<int32_t>& shares, AudioId sound,
               const std::function<void(int32_t)>& pay)
{
    const Vec3 dst = TargetOf(target);
    for (size_t k = 0; k < shares.size(); ++k) {
        DropItemController::Instance()->DropItem(RewardIconOf(type), dst, sound, DropItemController::Stagger * k,
                                                 [pay, share = shares[k]] { pay(share); });
    }
}

}

std::string_view RewardIconOf(ItemType type)
{
    return GameManager::Instance()->configModel.GetRewardItemConfig(type)->icon;
}

std::vector<int32_t> SplitTicketFlights(int32_t tickets)
{
    if (tickets >= Tenths)
        return SplitInTenths(tickets);
    return std::vector<int32_t>(std::max(tickets, 0), 1);
}

std::vector<int32_t> SplitGoldFlights(int32_t gold)
{
    return SplitInTenths(gold);
}

void ClaimLevelReward(int32_t gold, int32_t tickets, CurrencyUsePos pos, bool isIntro)
{
    CurrencyManager& wallet = *CurrencyManager::Instance();
    DeviceManager::Instance()->PlaySound(AudioId::TicketCollect);

    // The pass counts what the level pays before it is paid, so that it also counts what is still in the air.
    BattlePassManager& pass = *BattlePassManager::Instance();
    pass.ChangeLevelPoint(tickets);
    pass.ChangeBankPoint(gold);

    // Unless the double ticket is spent as the level starts, it is spent now that it has paid off.
    const GameplayController& level = *GameplayController::Instance();
    if (level.DictBoosterPreSelected()[IndexOf(BoosterPreIndex::X2Ticket)]
        && !GameplayManager::Instance()->configModel.boosterPreX2TicketChangeWhenUse)
        wallet.ChangeNumbBoosterPre(BoosterPreIndex::X2Ticket, -1, CurrencyUsePos::booster_ingame);

    if (isIntro) {
        DropItemController& drops = *DropItemController::Instance();
        drops.DropItemToBag(RewardIconOf(ItemType::Gold), AudioId::GoldDrop, DropItemController::MostInBurst);
        wallet.ChangeGold(gold, pos);
        drops.DropItemToBag(RewardIconOf(ItemType::Ticket), AudioId::HeartDrop,
                            std::clamp(tickets, 1, DropItemController::MostInBurst));
        wallet.ChangeTicket(tickets);
        return;
    }

    FlyReward(ItemType::Gold, "iconGoldPos", SplitGoldFlights(gold), AudioId::GoldDrop,
              [pos](int32_t share) { CurrencyManager::Instance()->ChangeGold(share, pos); });
    FlyReward(ItemType::Ticket, "iconTicketPos", SplitTicketFlights(tickets), AudioId::HeartDrop,
              [](int32_t share) { CurrencyManager::Instance()->ChangeTicket(share); });
}

}
