/*
 * Keeps the record of the challenges in step with the configured list and tells listeners of
 * changes. Changes to the choice and to the results go through separate registries, and both
 * recompute hasNotify before their listeners run. The lookups accept an index out of range and
 * answer with null, false or -1, which the methods that write use to turn such an index away.
 */
#include "Features/Challenge/ChallengeManager.h"

#include "Engine/Runtime.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Challenge {

namespace {

constexpr int32_t NeverStarted = -1;

}

ChallengeManager::ChallengeManager(Object& object)
    : FeatureManager(object)
    , configModel(LoadChallengeLevels(GetRuntime().assets))
{
    // Listeners that read hasNotify thus find it up to date, whichever registry called them.
    _callbackChangeLevelSelect.beforeInvoke = [this] { UpdateNotify(); };
    _callbackChangeLevelData.beforeInvoke = [this] { UpdateNotify(); };
}

// The nightmare fields stay as they are.
void ChallengeManager::ResetData()
{
    dataModel.levelCrazySelected = 0;
    dataModel.listLevelCrazyStatus.assign(configModel.listLevelCrazy.size(), NeverStarted);
    Push();
    InvokeCallbackChangeLevelSelect();
    InvokeCallbackChangeLevelData();
}

void ChallengeManager::SelectLevelCrazy(int32_t level)
{
    if (!GetLevelCrazy(level))
        return;
    dataModel.levelCrazySelected = level;
    Commit(_callbackChangeLevelSelect);
}

void ChallengeManager::SavePassLevelCrazy(int32_t subLevels)
{
    const int32_t level = dataModel.levelCrazySelected;
    // A result below the best is dropped. A first start passes with 0, since 0 is not below -1,
    // and that ends the challenge's badge.
    if (!GetLevelCrazy(level) || subLevels < GetLevelCrazyStatus(level))
        return;
    std::vector<int32_t>& status = dataModel.listLevelCrazyStatus;
    // With 3 statuses and level 4 the list grows to 5; entry 3 stays at -1 and entry 4 takes the
    // result.
    if (std::cmp_less_equal(status.size(), level))
        status.resize(static_cast<size_t>(level) + 1, NeverStarted);
    status[static_cast<size_t>(level)] = subLevels;
    Commit(_callbackChangeLevelData);
}

void ChallengeManager::UpdateNotify()
{
    hasNotify = false;
    for (int32_t level = 0; std::cmp_less(level, configModel.listLevelCrazy.size()); ++level)
        hasNotify = hasNotify || (IsLevelCrazyUnlocked(level) && GetLevelCrazyStatus(level) < 0);
}

void ChallengeManager::AddCallbackUpdateUnlock()
{
    // Campaign progress is passed on as a change of challenge data, which also recomputes
    // hasNotify, because a new campaign level can open a challenge.
    GameplayManager::Instance()->AddCallbackChangeLevelData(*this, [this] { InvokeCallbackChangeLevelData(); });
}

const ChallengeLevelCfModel* ChallengeManager::GetLevelCrazy(int32_t level) const
{
    const auto& levels = configModel.listLevelCrazy;
    // The pointer leads into configModel, so it lasts only as long as that list is left unchanged.
    return level >= 0 && std::cmp_less(level, levels.size()) ? &levels[static_cast<size_t>(level)] : nullptr;
}

bool ChallengeManager::IsLevelCrazyUnlocked(int32_t level) const
{
    const ChallengeLevelCfModel* challenge = GetLevelCrazy(level);
    return challenge && TutorialManager::IsUnlocked(challenge->levelUnlock);
}

bool ChallengeManager::CanPlayLevelCrazy(int32_t level) const
{
    // The unlock test comes first: it is false where GetLevelCrazy returns null, so the pointer is
    // followed only for a real challenge.
    return IsLevelCrazyUnlocked(level) && !GetLevelCrazy(level)->listLevel.empty();
}

int32_t ChallengeManager::GetLevelCrazyStatus(int32_t level) const
{
    const auto& status = dataModel.listLevelCrazyStatus;
    return level >= 0 && std::cmp_less(level, status.size()) ? status[static_cast<size_t>(level)] : NeverStarted;
}

// Every configured challenge gets a status, and the choice names one of them. Statuses of challenges that are gone
// are kept, should they come back.
void ChallengeManager::Repair()
{
    std::vector<int32_t>& status = dataModel.listLevelCrazyStatus;
    // The list only ever grows here, and the new entries count as never started.
    if (status.size() < configModel.listLevelCrazy.size())
        status.resize(configModel.listLevelCrazy.size(), NeverStarted);
    if (!GetLevelCrazy(dataModel.levelCrazySelected))
        dataModel.levelCrazySelected = 0;
}

}
