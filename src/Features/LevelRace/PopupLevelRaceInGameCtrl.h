#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/LevelRace/LevelRaceOfferUICtrl.h"
#include "Features/LevelRace/LevelRaceRankUICtrl.h"

namespace YmoGames::Mivora::inline Gameplay {
class PopupLevelStartCtrl;
}

namespace YmoGames::Mivora::inline LevelRace {

// Moves the host popup's content to the marked place, which leaves room below it for the panel.
void MakeRoomForRacePanel(const Popup& host, const Object& marker);

// The level race inside a level popup: the offer of a new race, or the running race with its time and a small face
// for each place. After the end it shows only the player's place, and in the level-start popup a way to the result.
// Its host decides whether it shows at all, and lays itself out by IsActive.
class PopupLevelRaceInGameCtrl final : public Component {
public:
    using Component::Component;

    void UpdateUIData();
    // In the level popups after the start: shown while a race runs or waits for its result, once the race is open, and
    // unless the end-of-level banners or a challenge take its place. Says whether it shows.
    bool UpdateInLevel(bool hasBanner, bool isCampaign);
    bool IsActive() const { return _objNew.IsActiveSelf() || _objRunning.IsActiveSelf(); }
    // For hosts that do not want the panel now.
    void Hide();

    int32_t UserRank() const { return _userRankLevelRace; }

private:
    void OnDestroy() override;

    void UpdateUIObjNew();
    void UpdateUIObjRunning();
    void UpdateUITimeRaceRunning();
    void UpdateUIDataRaceRunning();
    void FinishLevelRace();
    // The popup that holds the panel; looked up once it is in place.
    const PopupBaseCtrl& Host();

    Object& _objNew = Bind("objNew");
    LevelRaceOfferUICtrl& _offer = Bind<LevelRaceOfferUICtrl>("objNew");
    Object& _objRunning = Bind("objRunning");
    Text& _txtTimeLeft = Bind<Text>("txtTimeLeft");
    CellList<LevelRaceRankUIInGameCtrl> _listRankUI{Bind<LevelRaceRankUIInGameCtrl>("rankCell")};
    LocalizationTextItemUICtrl& _txtRankFinished = Bind<LocalizationTextItemUICtrl>("txtRankFinished");
    Object& _objFinish = Bind("objFinish");
    Object& _btnFinish = Bind("btnFinish");
    Object& _objFinishLayout = Bind("objFinishLayout");

    const PopupBaseCtrl* _popupCtrlRef = nullptr;
    Gameplay::PopupLevelStartCtrl* _popupLevelStart = nullptr;
    int32_t _userRankLevelRace = -1;
    int _callbackUpdateTimeIndex = -1;
    int _callbackUpdateDataIndex = -1;
};

}
