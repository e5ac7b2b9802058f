/*
 * Offers more time when a level's clock has run out, for gold, for an ad or with a shop pack, or
 * ends the level as lost. Open copies the time and price into fields, shows the offers that are
 * available and listens for gold changes to keep the gold button right. Gold, ad and pack all end
 * in AddTimeKeepPlaying, but the ad and the pack add time only from their callbacks. The listener
 * is removed again in OnDestroy.
 */
#include "Gameplay/Popup/PopupTimeOutCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/IaaIap/ADsManager.h"
#include "Engine/UI/Layout.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/Shop/PopupShopGoldCtrl.h"
#include "GameUI/PopupController.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline Gameplay {

void PopupTimeOutCtrl::Open()
{
    const GameplayCfModel& config = GameplayManager::Instance()->configModel;
    // Time and price are held from here on, so that what is charged and added matches what the
    // popup shows, even if the configuration changes meanwhile.
    _keepPlayingTime = config.keepPlayingTime;
    _keepPlayingPrice = config.keepPlayingPrice;
    txtAddedTime.SetText(fmt::format("<color=green>+{}s</color>", _keepPlayingTime));
    txtDescription.UpdateTextLanguage({fmt::format("<color=green>{}</color>", _keepPlayingTime)});
    txtGoldPrice.SetText(std::to_string(_keepPlayingPrice));

    // Registered after the price is set, since the listener compares the gold with it. The index
    // is kept for OnDestroy.
    _callbackGoldIndex = CurrencyManager::Instance()->AddCallbackChangeGold(*this, [this] { UpdateUIGoldStatus(); });

    const int32_t limit = config.adsLimitKeepPlaying;
    const int32_t used = GameplayManager::Instance()->dataModel.adsKeepPlayingUsed;
    // A limit of 3 with 1 use reads "Free (2)", a negative limit just "Free". The subtraction is
    // done in 64 bits so that it cannot overflow.
    txtADsLimit.SetText(limit < 0 ? "Free" : fmt::format("Free ({})", int64_t{limit} - used));
    btnADs.SetActive(limit < 0 || used < limit);
    // Has to follow the change to the ad button, so that the row is arranged for the buttons that
    // are left.
    RebuildLayout(menuBtnLayout);

    const bool hasFailOffer =
        TutorialManager::IsUnlocked(TutorialManager::Instance()->configModel.levelUnlockBoosterArea);
    failOfferPack.SetVisible(hasFailOffer);
    // The pack is set up only once its level is reached; before that it is hidden and has no buy
    // action from here.
    if (hasFailOffer) {
        failOfferPack.InitUIPack();
        failOfferPack.UpdateUIPack();
        failOfferPack.onBuy = [this] {
            if (!popupCtrl.OnAction())
                BuyFailOfferPack();
        };
        txtFailOfferBonusTime.UpdateTextLanguage({fmt::format("<color=green>+{}s</color>", config.failOfferBonusTime)});
    }

    OnTap("btnGold", [this] { KeepPlayingByGold(); });
    OnTap("btnADs", [this] { KeepPlayingByADs(); });
    OnTap("btnRetreat", [this] { Retreat(); });
    const bool isCampaign = GameplayController::Instance()->GetGameplayMode() == GameplayMode::Campaign;
    // Passes false for the banners, since this popup does not move aside for them.
    if (popupLevelRace.UpdateInLevel(false, isCampaign))
        MakeRoomForRacePanel(*this, popupContentSize_LevelRace);
    popupCtrl.OpenScale();
}

void PopupTimeOutCtrl::OnDestroy()
{
    // The manager may already be gone when the popup is destroyed, in which case there is no list
    // left to leave.
    if (CurrencyManager* currency = CurrencyManager::Instance())
        currency->RemoveCallbackChangeGold(_callbackGoldIndex);
}

void PopupTimeOutCtrl::UpdateUIGoldStatus()
{
    // Exactly the price is enough: at 900, a balance of 900 lights the button and 899 does not.
    // KeepPlayingByGold relies on this state and does not compare the gold again.
    btnGoldActive.SetActive(CurrencyManager::Instance()->dataModel.gold >= _keepPlayingPrice);
}

void PopupTimeOutCtrl::KeepPlayingByGold()
{
    if (btnGoldActive.IsActiveSelf()) {
        DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
        CurrencyManager::Instance()->ChangeGold(-_keepPlayingPrice, CurrencyUsePos::keep_playing);
        GameplayController::Instance()->AddTimeKeepPlaying(_keepPlayingTime, true);
    } else {
        OpenPopupShopGold();
    }
    // Closes after a purchase and on the way to the shop alike; the shop's callback opens a new
    // popup.
    popupCtrl.CloseScale();
}

// Closing the gold shop brings a fresh time-out popup with the same offers.
void PopupTimeOutCtrl::OpenPopupShopGold()
{
    OpenPopup<PopupShopGoldCtrl>([] { OpenPopup<PopupTimeOutCtrl>(); });
}

// Until the pack is granted the popup stays; a pack that cannot be taken grants nothing and adds no time.
void PopupTimeOutCtrl::BuyFailOfferPack()
{
    failOfferPack.BuyPackageWithCallback([this] {
        DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
        GameplayController::Instance()->AddTimeKeepPlaying(GameplayManager::Instance()->configModel.failOfferBonusTime,
                                                           true);
        popupCtrl.CloseScale();
    });
}

// The reward carries what it adds, since it may come after the popup has gone.
void PopupTimeOutCtrl::KeepPlayingByADs()
{
    const Handle<PopupTimeOutCtrl> popup(this);
    // The time is added and the use counted whether or not the popup still exists; only the
    // closing needs the handle. No use is counted before the reward arrives.
    ADsManager::Instance()->ShowRewarded(AdsPos::keep_playing, [popup, seconds = _keepPlayingTime] {
        DeviceManager::Instance()->PlaySound(AudioId::CardRegister);
        GameplayController::Instance()->AddTimeKeepPlaying(seconds, true);
        GameplayManager::Instance()->ChangeADsKeepPlayingUsed(1);
        if (popup)
            popup->popupCtrl.CloseScale();
    });
}

void PopupTimeOutCtrl::Retreat()
{
    GameplayController::Instance()->LoseGame(true);
    popupCtrl.CloseScale();
}

}
