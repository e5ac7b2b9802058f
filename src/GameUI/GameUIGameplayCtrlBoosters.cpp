/*
 * Keeps the booster buttons in step with stock, progress and the running level, and decides what a
 * press does. A stock change or the opening of the screen leads to UpdateBoosterStatus, which
 * passes each booster to UpdateBooster to switch the parts of its button. UseBooster reads the
 * lock and limit parts back from the button, so a press obeys what was last drawn.
 */
#include "Engine/UI/Layout.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Gameplay/Popup/PopupBuyBoosterCtrl.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

constexpr std::array AllBoosters{BoosterIndex::Time, BoosterIndex::Jump, BoosterIndex::Area};

}

void GameUIGameplayCtrl::InitUIBooster()
{
    CurrencyManager::Instance()->AddCallbackChangeBooster(*this, [this] { UpdateBoosterStatus(); });
}

void GameUIGameplayCtrl::UpdateBoosterStatus()
{
    if (!IsActive())
        return;

    const int32_t levelHighest = GameplayManager::Instance()->dataModel.levelHighest;
    const TutorialCfModel& unlock = TutorialManager::Instance()->configModel;
    // Read through IndexOf, so the entries must stand in BoosterIndex order.
    const std::array levelUnlock{unlock.levelUnlockBoosterTime, unlock.levelUnlockBoosterJump,
                                 unlock.levelUnlockBoosterArea};
    for (const BoosterIndex index : AllBoosters)
        UpdateBooster(index, levelHighest, levelUnlock[IndexOf(index)]);

    // The badges take the width of their numbers in this frame, not the next.
    for (Widget* badge : listObjNumbBooster)
        RebuildLayout(badge->GetObject());
    RebuildLayout(menuBoosterLayout.GetObject());
}

// A booster opens one level before its unlock level is passed, and counts as introduced once it is.
void GameUIGameplayCtrl::UpdateBooster(BoosterIndex index, int32_t levelHighest, int32_t levelUnlock)
{
    CurrencyManager& currency = *CurrencyManager::Instance();
    const GameplayController* level = GameplayController::Instance();
    const size_t i = IndexOf(index);

    const int32_t stock = currency.GetNumbBooster(index);
    if (levelHighest >= levelUnlock && currency.dataModel.listBoosterUsed[i] == 0)
        currency.IntroduceBooster(index);
    // Read afresh, so that a change made by IntroduceBooster just above already counts in this
    // pass.
    const int32_t used = currency.dataModel.listBoosterUsed[i];
    const bool atLimit = level && level->IsBoosterUsedLimit(index);
    // Time is busy while its button is frosted, Jump while a jump is armed, and Area at no time.
    const bool busy = index == BoosterIndex::Time ? imgFreezeTimeFrontOfIcon.IsActiveSelf()
                    : index == BoosterIndex::Jump ? level && level->OnTriggerBoosterJump()
                                                  : false;
    // With an unlock level of 5, the booster is locked at 3, open at 4 and introduced at 5. The
    // 64-bit subtraction cannot overflow.
    const bool locked = int64_t{levelHighest} < int64_t{levelUnlock} - 1;
    const bool open = !locked && !atLimit && !busy;

    // At most one of these five parts shows. For an open booster, used 1 with stock 2 shows the
    // free mark, used 3 with stock 2 the number, and stock 0 the add button. An unlocked but busy
    // booster shows none.
    listObjLockBooster[i]->SetActive(locked);
    listObjBoosterFree[i]->SetActive(open && used == 1 && stock >= 1);
    listObjNumbBooster[i]->SetVisible(open && used >= 2 && stock >= 1);
    listBtnAddBooster[i]->SetActive(open && stock <= 0);
    listBoosterLimitBlock[i]->SetActive(!locked && atLimit && !busy);

    listTxtLvUnlockBooster[i]->UpdateTextLanguage({std::to_string(levelUnlock)});
    listTxtNumbBooster[i]->SetText(std::to_string(stock));
}

void GameUIGameplayCtrl::UseBooster(BoosterIndex index)
{
    const size_t i = IndexOf(index);
    if (listObjLockBooster[i]->IsActiveSelf() || listBoosterLimitBlock[i]->IsActiveSelf())
        return;

    GameplayController& level = *GameplayController::Instance();
    const int32_t stock = CurrencyManager::Instance()->GetNumbBooster(index);
    // A grant that is still flying to the button has not reached the level's count yet.
    if (stock != level.GetNumbBoosterTemp(index))
        return;

    const bool armed = level.OnTriggerBoosterJump();
    // Jump works as a switch. The armed state is tested before the stock, so a jump can be called
    // off even with none left.
    if (index == BoosterIndex::Jump) {
        if (armed)
            level.CancelTriggerBoosterJump();
        else if (stock > 0)
            level.UseBooster(index);
        else
            OpenPopupBuyBooster(index);
        return;
    }

    if (stock > 0) {
        // Area is held back while a jump is armed; Time can still be used.
        if (index != BoosterIndex::Area || !armed)
            level.UseBooster(index);
        return;
    }
    // With no stock left, the buy popup stays shut while a jump is armed, and for Time also while
    // a freeze is running.
    const bool freezing = index == BoosterIndex::Time && imgBoosterTimeCooldown.GetObject().IsActiveSelf();
    if (!armed && !freezing)
        OpenPopupBuyBooster(index);
}

void GameUIGameplayCtrl::OpenPopupBuyBooster(BoosterIndex index)
{
    OpenPopup<PopupBuyBoosterCtrl>(index);
}

}
