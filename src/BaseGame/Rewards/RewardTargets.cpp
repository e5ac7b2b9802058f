#include "BaseGame/Rewards/RewardTargets.h"

#include "BaseGame/Rewards/RewardScreen.h"

namespace YmoGames::Mivora::inline BaseGame {

namespace {

using enum ScreenKind;

// While that screen shows, icons fly to that part of it. An empty part sends them into the bag.
struct Choice {
    ScreenKind screen;
    std::string_view part;
    // The screen that has the part, where that is another.
    std::optional<ScreenKind> holder;
    // The part is a target only while it shows, as on one tab of several.
    bool whileShown = false;
};

// The first choice whose screen shows is the one that counts.
std::vector<Choice> ChoicesFor(ItemType type)
{
    switch (type) {
    case ItemType::Gold:
        return {{ShopGoldPopup, "iconGoldPos"},
                {EventSpinPopup, "iconGoldStatus"},
                {ShopTab, "iconGoldPos"},
                {MapTab, "iconGoldPos"},
                {Level, "iconGoldPos", MapTab}};
    case ItemType::Heart:
    case ItemType::HeartTime:
        return {
            {ShopGoldPopup, "iconHeartPos"}, {EventSpinPopup, ""}, {ShopTab, "iconHeartPos"}, {MapTab, "iconHeartPos"}};
    case ItemType::Ticket: return {{ShopGoldPopup, "iconTicketPos"}, {ShopTab, "iconTicketPos"}};
    case ItemType::BoosterTime: return {{ShopGoldPopup, ""}, {Level, "iconBoosterTimePos"}};
    case ItemType::BoosterJump: return {{ShopGoldPopup, ""}, {Level, "iconBoosterJumpPos"}};
    case ItemType::BoosterArea: return {{ShopGoldPopup, ""}, {Level, "iconBoosterAreaPos"}};
    case ItemType::SkinStage:
    case ItemType::SkinChair:
    case ItemType::SkinGround:
    case ItemType::SkinHuman: return {{Level, ""}, {BattlePassPopup, ""}, {EventSpinPopup, ""}, {Home, "btnTabSkin"}};
    case ItemType::EventSpinSpinTicket: return {{EventSpinPopup, "iconSpinTicket"}};
    case ItemType::EventSpinRewardPoint: return {{EventSpinPopup, "iconRewardPoint", std::nullopt, true}};
    default: return {};
    }
}

}

std::optional<Vec3> FindRewardTarget(const Object& root, ItemType type)
{
    for (const Choice& choice : ChoicesFor(type)) {
        const RewardScreen* screen = RewardScreen::Find(root, choice.screen);
        if (!screen || !screen->IsShown())
            continue;

        const RewardScreen* holder = choice.holder ? RewardScreen::Find(root, *choice.holder) : screen;
        const bool isOfUse = holder && !choice.part.empty() && (holder->kind != Level || holder->isLevelRunning);
        if (!isOfUse || (choice.whileShown && !holder->IsPartShown(choice.part)))
            return std::nullopt;
        return holder->PositionOf(choice.part);
    }
    return std::nullopt;
}

}
