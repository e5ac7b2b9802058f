/*
 * Paints one cell of the challenge list from the manager's config and record, and hands a tap back
 * to the manager. SetLevelCrazy comes first, because it stores the index that the other methods
 * compare with the chosen one. A tap changes the record, the manager's callback then moves the
 * mark in the registered cells, and the popup refreshes its label and button last.
 */
#include "Features/Challenge/ChallengeLevelUICtrl.h"

#include "Engine/UI/Button.h"
#include "Features/Challenge/ChallengeManager.h"
#include "Features/Challenge/PopupChallengeCtrl.h"
#include "Gameplay/GameplayManager.h"

namespace YmoGames::Mivora::inline Challenge {

std::vector<Object*> ChallengeLevelUICtrl::BindStars(std::string_view prefix)
{
    std::vector<Object*> stars;
    stars.reserve(StarCount);
    for (int i = 0; i < StarCount; ++i)
        stars.push_back(&Bind(fmt::format("{}{}", prefix, i)));
    return stars;
}

void ChallengeLevelUICtrl::OnCreate()
{
    Sibling<Button>().onClick.Add(*this, [this] { SelectLevel(); });
}

void ChallengeLevelUICtrl::OnDestroy()
{
    // The manager may already be gone at teardown, and a cell that was never filled has no
    // registration to remove.
    if (ChallengeManager* challenges = ChallengeManager::Instance(); challenges && _callbackUpdateLevelSelect >= 0)
        challenges->RemoveCallbackChangeLevelSelect(_callbackUpdateLevelSelect);
}

// The level counts from 0 and must name a configured challenge, as GetLevelCrazy returns null for
// others; the texts show it plus 1.
void ChallengeLevelUICtrl::SetLevelCrazy(int32_t level)
{
    ChallengeManager& challenges = *ChallengeManager::Instance();
    const ChallengeLevelCfModel& config = *challenges.GetLevelCrazy(level);
    const int32_t status = challenges.GetLevelCrazyStatus(level);
    _level = level;
    GetObject().name = fmt::format("btnChallenge{}", level + 1);
    frameCrazy.SetActive(true);
    frameNightmare.SetActive(false);
    txtLevel.UpdateTextLanguage({std::to_string(level + 1)});

    const auto subLevels = static_cast<int32_t>(config.listLevel.size());
    for (int32_t i = 0; i < StarCount; ++i) {
        listStarSlot[static_cast<size_t>(i)]->SetActive(i < subLevels);
        // A status of 3 lights stars 0 to 2, while -1 and 0 light none.
        listStar[static_cast<size_t>(i)]->SetActive(i < status);
    }

    const bool unlocked = challenges.IsLevelCrazyUnlocked(level);
    objLock.SetActive(!unlocked);
    txtLevel.GetObject().SetActive(unlocked);
    txtLevelUnlock.UpdateTextLanguage({std::to_string(config.levelUnlock)});
    objSelected.SetActive(level == challenges.dataModel.levelCrazySelected);
    iconNotify.SetActive(unlocked && status < 0);

    // A cell can be filled more than once but registers only the first time.
    if (_callbackUpdateLevelSelect < 0)
        _callbackUpdateLevelSelect = challenges.AddCallbackChangeLevelSelect(*this, [this] { UpdateLevelSelect(); });
}

void ChallengeLevelUICtrl::UpdateLevelSelect()
{
    objSelected.SetActive(_level == ChallengeManager::Instance()->dataModel.levelCrazySelected);
}

void ChallengeLevelUICtrl::SelectLevel()
{
    ChallengeManager& challenges = *ChallengeManager::Instance();
    // The lock is read as SetLevelCrazy last showed it, so a cell opens to taps only once it is
    // filled again.
    if (objLock.IsActiveSelf() || _level == challenges.dataModel.levelCrazySelected)
        return;
    challenges.SelectLevelCrazy(_level);
    if (PopupChallengeCtrl* popup = PopupChallengeCtrl::Instance())
        popup->SelectLevel(_level);
}

}
