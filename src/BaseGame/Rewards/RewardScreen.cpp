/*
 * Finds marked screens under a root and tells where their parts are, from which FindRewardTarget
 * picks the place that icons fly to.
 */
#include "BaseGame/Rewards/RewardScreen.h"

namespace YmoGames::Mivora::inline BaseGame {

const RewardScreen* RewardScreen::Find(const Object& root, ScreenKind kind)
{
    const RewardScreen* found = nullptr;
    // The search does not stop at a match, so of two screens of one kind the last visited wins.
    root.ForEach<RewardScreen>([&](const RewardScreen& screen) { found = screen.kind == kind ? &screen : found; });
    return found;
}

std::optional<Vec3> RewardScreen::PositionOf(std::string_view part) const
{
    const Object* target = BindOptional(part);
    return target ? std::optional(target->WorldPosition()) : std::nullopt;
}

bool RewardScreen::IsPartShown(std::string_view part) const
{
    const Object* target = BindOptional(part);
    return target && target->IsActive();
}

}
