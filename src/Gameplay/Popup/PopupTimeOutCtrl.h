#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/LevelRace/PopupLevelRaceInGameCtrl.h"
#include "Features/Shop/ShopPackUICtrl.h"

namespace YmoGames::Mivora::inline Gameplay {

// Opens when the clock of a level runs out: more time for gold or for an ad, once per level, or give up.
class PopupTimeOutCtrl final : public Popup {
public:
    using Popup::Popup;

    Text& txtAddedTime = Bind<Text>("txtAddedTime");
    LocalizationTextItemUICtrl& txtDescription = Bind<LocalizationTextItemUICtrl>("txtDescription");
    Text& txtGoldPrice = Bind<Text>("txtGoldPrice");
    // The same in every language.
    Text& txtADsLimit = Bind<Text>("txtADsLimit");
    // The look of the gold button when the player has enough gold.
    Object& btnGoldActive = Bind("btnGoldActive");
    Object& btnADs = Bind("btnADs");
    Object& menuBtnLayout = Bind("menuBtnLayout");
    ShopPackUICtrl& failOfferPack = Bind<ShopPackUICtrl>("failOfferPack");
    LocalizationTextItemUICtrl& txtFailOfferBonusTime = Bind<LocalizationTextItemUICtrl>("txtFailOfferBonusTime");
    PopupLevelRaceInGameCtrl& popupLevelRace = Bind<PopupLevelRaceInGameCtrl>("popupLevelRace");
    const Object& popupContentSize_LevelRace = Bind("popupContentSize_LevelRace");

    void Open();
    void UpdateUIGoldStatus();
    void KeepPlayingByGold();
    void KeepPlayingByADs();
    void Retreat();
    void BuyFailOfferPack();

private:
    void OnDestroy() override;
    static void OpenPopupShopGold();

    int32_t _keepPlayingTime = 30;
    int32_t _keepPlayingPrice = 900;
    int _callbackGoldIndex = -1;
};

}
