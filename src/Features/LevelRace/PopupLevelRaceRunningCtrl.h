#pragma once

#include "BaseGame/Common/CellList.h"
#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Localization/LocalizationTextItemUICtrl.h"
#include "Features/LevelRace/LevelRaceRankUICtrl.h"

namespace YmoGames::Mivora::inline LevelRace {

// Follows a running race: the time left and a row for each place. Once the race has ended, Finish leads to the
// result.
class PopupLevelRaceRunningCtrl final : public Singleton<PopupLevelRaceRunningCtrl, Popup> {
public:
    using Singleton::Singleton;

    void Open();
    void UpdateUITime();
    void UpdateUIData();
    void LevelRaceContinue();
    void LevelRaceFinish();

    int32_t UserRank() const { return _userRank; }

private:
    void OnDestroy() override;

    Text& _txtTimeLeft = Bind<Text>("txtTimeLeft");
    LocalizationTextItemUICtrl& _txtDescription = Bind<LocalizationTextItemUICtrl>("txtDescription");
    CellList<LevelRaceRankUICtrl> _listRankUI{Bind<LevelRaceRankUICtrl>("rankRow")};
    Object& _btnContinue = Bind("btnContinue");
    Object& _btnFinish = Bind("btnFinish");
    // The player's place at the last refresh, from 0.
    int32_t _userRank = -1;
    int _callbackTime = -1;
    int _callbackData = -1;
};

}
