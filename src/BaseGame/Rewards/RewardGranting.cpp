#include "BaseGame/Rewards/RewardGranting.h"

#include "BaseGame/GameManager.h"
#include "BaseGame/Rewards/RewardTargets.h"
#include "Engine/Scene/Scene.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/Roulette/RouletteManager.h"
#include "Features/Shop/PopupUnlockRemoveADsCtrl.h"
#include "Features/Shop/ShopManager.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/DropItemController.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"

namespace YmoGames::Mivora::inline BaseGame {

namespace {

constexpr int64_t MostIcons = 10;

// How an amount is split among flying icons.
enum class Split {
    // One icon for each unit, up to ten.
    ByUnit,
    // Ten icons that carry a tenth each.
    Tenths,
    // Five icons; the first four carry a tenth each.
    FiveIcons,
};

struct Route {
    std::function<void(int64_t amount)> pay;
    AudioId sound;
    Split split = Split::ByUnit;
    // Where it differs from the flights' sound.
    std::optional<AudioId> bagSound;
    // Told of the whole amount at once, before any icon lands.
    std::function<void(int64_t amount)> countAtOnce = [](int64_t) {};
};

std::optional<Route> RouteOf(ItemType type, CurrencyUsePos pos)
{
    using enum ItemType;
    CurrencyManager* currency = CurrencyManager::Instance();
    const auto placeAfter = [type](ItemType first) { return IndexOf(type) - IndexOf(first); };

    switch (type) {
    case Gold:
        return Route{[=](int64_t amount) { currency->ChangeGold(amount, pos); }, AudioId::GoldDrop, Split::Tenths};
    case Heart:
        return Route{[=](int64_t amount) { currency->ChangeHeart(Saturate<int32_t>(amount)); }, AudioId::HeartDrop};
    case Ticket:
        return Route{[=](int64_t amount) { currency->ChangeTicket(Saturate<int32_t>(amount)); }, AudioId::HeartDrop};
    case HeartTime:
        return Route{[=](int64_t amount) { currency->ChangeHeartEndlessTime(amount); }, AudioId::HeartDrop,
                     Split::FiveIcons};
    case SpinTicket:
        return Route{[](int64_t amount) { RouletteManager::Instance()->ChangeSpinBonus(Saturate<int32_t>(amount)); },
                     AudioId::HeartDrop};
    case BoosterTime:
    case BoosterJump:
    case BoosterArea: {
        const auto index = BoosterIndex(placeAfter(BoosterTime));
        // A level in progress counts the boosters at once; its buttons wait until the stock has caught up.
        const auto countInLevel = [index](int64_t amount) {
            if (GameplayController* level = GameplayController::Instance())
                level->ChangeBoosterTemp(index, Saturate<int32_t>(amount));
        };
        return Route{[=](int64_t amount) { currency->ChangeNumbBooster(index, Saturate<int32_t>(amount), pos); },
                     AudioId::BoosterDrop, Split::ByUnit, std::nullopt, countInLevel};
    }
    case BoosterPreX2Ticket:
    case BoosterPreTime:
    case BoosterPreJump:
        return Route{[=, index = BoosterPreIndex(placeAfter(BoosterPreX2Ticket))](int64_t amount) {
                         currency->ChangeNumbBoosterPre(index, Saturate<int32_t>(amount), pos);
                     },
                     AudioId::BoosterDrop};
    // What is still in the air when the month ends belongs to the season that has ended.
    case EventSpinSpinTicket:
        return Route{[season = EventSpinManager::Instance()->dataModel.season](int64_t amount) {
                         EventSpinManager::Instance()->ChangeSpinTicket(Saturate<int32_t>(amount), season);
                     },
                     AudioId::BoosterDrop, Split::ByUnit, AudioId::HeartDrop};
    case EventSpinRewardPoint:
        return Route{[season = EventSpinManager::Instance()->dataModel.season](int64_t amount) {
                         EventSpinManager::Instance()->ChangeRewardPoint(Saturate<int32_t>(amount), season);
                     },
                     AudioId::BoosterDrop, Split::ByUnit, AudioId::HeartDrop};
    default: return std::nullopt;
    }
}

std::optional<SkinKind> SkinKindOf(ItemType type)
{
    if (type < ItemType::SkinStage || type > ItemType::SkinHuman)
        return std::nullopt;
    return SkinKind(IndexOf(type) - IndexOf(ItemType::SkinStage));
}

void UnlockSkin(SkinKind kind, int32_t index)
{
    SkinManager& skins = *SkinManager::Instance();
    switch (kind) {
    case SkinKind::Stage: return skins.UnlockSkinCinema(index, true);
    case SkinKind::Chair: return skins.UnlockSkinChair(index, true);
    case SkinKind::Ground: return skins.UnlockSkinGround(index, true);
    case SkinKind::Human: return skins.UnlockSkinHuman(index, true);
    }
}

// A skin's value is its index, so 0 is a skin too; one that does not exist is not granted and nothing flies. Every
// skin flies as a cinema to the skin tab and is unlocked when it lands there; where the tab cannot be seen, it drops
// into the bag and is unlocked at once.
void GrantSkin(const RewardItemDbModel& item, SkinKind kind, bool showDrop)
{
    const int64_t index = item.value;
    if (index < 0 || index >= std::ssize(SkinManager::Instance()->Skins(kind)))
        return;
    const Action unlock = [kind, index = static_cast<int32_t>(index)] { UnlockSkin(kind, index); };
    const RewardItemCfModel* look = GameManager::Instance()->configModel.GetRewardItemConfig(ItemType::SkinStage);
    if (!showDrop || !look)
        return unlock();

    DropItemController& drops = *DropItemController::Instance();
    if (const auto target = FindRewardTarget(drops.GetObject().GetScene().Root(), item.type))
        return drops.DropItem(look->icon, drops.dropArea.WorldPosition(), *target, AudioId::BoosterDrop, 0, unlock);
    drops.DropItemToBag(look->icon, AudioId::BoosterDrop, 1);
    unlock();
}

// The last icon carries whatever the others leave, so the shares always add up.
std::vector<int64_t> SharesOf(int64_t amount, Split split)
{
    const int64_t count = split == Split::FiveIcons ? 5
                        : split == Split::Tenths    ? MostIcons
                                                    : std::min(amount, MostIcons);
    const int64_t share = amount / (split == Split::ByUnit ? count : MostIcons);
    std::vector<int64_t> shares(count, share);
    shares.back() = amount - share * (count - 1);
    return shares;
}

void FlyTo(Vec3 target, std::string_view icon, const Route& route, int64_t amount)
{
    DropItemController& drops = *DropItemController::Instance();
    if (route.sound == AudioId::BoosterDrop && amount == 1)
        return drops.DropItem(icon, drops.dropArea.WorldPosition(), target, route.sound, 0,
                              [pay = route.pay] { pay(1); });

    float delay = 0;
    for (const int64_t share : SharesOf(amount, route.split)) {
        drops.DropItem(icon, target, route.sound, delay, [pay = route.pay, share] { pay(share); });
        delay += DropItemController::Stagger;
    }
}

}

void GrantReward(const RewardItemDbModel& item, std::string_view icon, CurrencyUsePos pos, bool showDrop)
{
    if (item.type == ItemType::RemoveAds) {
        ShopManager::Instance()->UnlockRemoveADs();
        if (showDrop)
            OpenPopup<PopupUnlockRemoveADsCtrl>();
        return;
    }

    if (const std::optional<SkinKind> kind = SkinKindOf(item.type))
        return GrantSkin(item, *kind, showDrop);

    const std::optional<Route> route = RouteOf(item.type, pos);
    if (!route || item.value < 1)
        return;
    route->countAtOnce(item.value);
    if (!showDrop)
        return route->pay(item.value);

    // Endless hearts show their own icon in a cell, but fly as hearts.
    if (item.type == ItemType::HeartTime)
        icon = GameManager::Instance()->configModel.GetRewardItemConfig(ItemType::Heart)->icon;

    DropItemController& drops = *DropItemController::Instance();
    if (const auto target = FindRewardTarget(drops.GetObject().GetScene().Root(), item.type))
        return FlyTo(*target, icon, *route, item.value);

    drops.DropItemToBag(icon, route->bagSound.value_or(route->sound),
                        item.type == ItemType::Gold ? DropItemController::MostInBurst : Saturate<int>(item.value));
    route->pay(item.value);
}

}
