/*
 * Shows one step of the ad ladder and starts its ad. Init must come first, as it copies the step's
 * treats and hooks up the button and the manager's callback. After an ad, the manager decides
 * whether the step counts, and the treats are paid only if it agrees.
 */
#include "Features/AfkReward/AfkRewardItemUICtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/UI/Button.h"
#include "Features/AfkReward/AfkRewardManager.h"

namespace YmoGames::Mivora::inline AfkReward {

void AfkRewardItemUICtrl::Init(int32_t index)
{
    AfkRewardManager& afk = *AfkRewardManager::Instance();
    _index = index;
    _config = afk.configModel.listAfkRewardADsItem[index];
    GetObject().name = fmt::format("step{}", index);
    _btnClaimADs.name = fmt::format("btnClaimADs{}", index);

    _adsRwItemUI.Show(_config.adsRwItem.size());
    for (size_t cell = 0; cell < _adsRwItemUI.Size(); ++cell)
        _adsRwItemUI[cell].SetData(_config.adsRwItem[cell]);

    _btnClaimADs.Get<Button>()->onClick.Add(*this, [this] { ClaimADsReward(); });
    afk.AddCallbackAfkReward(*this, [this] { UpdateUIData(); });
}

void AfkRewardItemUICtrl::UpdateUIData()
{
    // With step 2 next, step 1 shows as done, step 2 has the button and step 3 the lock; the star
    // is lit on steps 1 and 2.
    const int32_t next = AfkRewardManager::Instance()->dataModel.afkRewardADsIndex;
    _objLock.SetActive(next < _index);
    _iconStarTarget.SetActive(next >= _index);
    _btnClaimADs.SetActive(next == _index);
    _objDone.SetActive(_index < next);
}

// The ad may end after the popup has gone, or on the next day: the reward carries its step, its day and its treats.
void AfkRewardItemUICtrl::ClaimADsReward() const
{
    const AfkRewardManager& afk = *AfkRewardManager::Instance();
    ADsManager::Instance()->ShowRewarded(
        AdsPos::afk_reward, [step = _index, day = afk.LadderDay(), rewards = _config.adsRwItem] {
            DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
            // The claim moves the ladder on before anything is paid, so a second ad for the same
            // step on the same day is refused.
            if (AfkRewardManager::Instance()->ClaimAfkRewardADs(step, day))
                GameManager::Instance()->ClaimItem(rewards, CurrencyUsePos::afk_reward);
        });
}

}
