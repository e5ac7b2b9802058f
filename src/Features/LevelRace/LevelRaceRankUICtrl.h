#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace YmoGames::Mivora::inline LevelRace {

// One place of the race standings in the running-race popup: who holds it, how far they are, and what it pays.
class LevelRaceRankUICtrl final : public Component {
public:
    using Component::Component;

    // The place that this row shows, from 0.
    int32_t rankIndex = 0;

    // The opponent's position in the race record, or below 0 for the player.
    void UpdateUIData(int32_t stt);

private:
    void OnCreate() override;
    Routine IEShowRewardInfo();

    Image& _imgAvatar = Bind<Image>("imgAvatar");
    Text& _txtUsername = Bind<Text>("txtUsername");
    Text& _txtPoint = Bind<Text>("txtPoint");
    Text& _txtTime = Bind<Text>("txtTime");
    Text& _txtRank = Bind<Text>("txtRank");
    Image& _imgMedal = Bind<Image>("imgMedal");
    Object& _objRankPill = Bind("objRankPill");
    Slider& _sliderProgress = Bind<Slider>("sliderProgress");
    Object& _frameMatchUser = Bind("frameMatchUser");
    Object& _iconReward = Bind("iconReward");
    Object& _notifyReward = Bind("notifyReward");
    Object& _iconRewardClaimed = Bind("iconRewardClaimed");
};

// One place in the race panel of the level popups: the racer's face and how far they are.
class LevelRaceRankUIInGameCtrl final : public Component {
public:
    using Component::Component;

    int32_t rankIndex = 0;

    void UpdateUIData(int32_t stt);

private:
    Image& _imgAvatar = Bind<Image>("imgAvatar");
    Text& _txtPoint = Bind<Text>("txtPoint");
    Text& _txtTime = Bind<Text>("txtTime");
    Text& _txtRank = Bind<Text>("txtRank");
    Object& _frameMatchUser = Bind("frameMatchUser");
};

}
