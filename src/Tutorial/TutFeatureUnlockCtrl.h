#pragma once

#include "Engine/Tween/Animator.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "GameUI/HomeUI/FeatureButtonUICtrl.h"
#include "Tutorial/TutorialPopup.h"

namespace YmoGames::Mivora::inline Tutorial {

// The overlay of a feature that a won level has just opened: a copy of the feature's button unlocks in the middle of
// the screen, flies onto the real one on the map tab, and a hand invites the tap that opens it. The members of the
// family name their button on the map tab in their template and add what their button shows besides.
class TutFeatureUnlockCtrl : public TutorialPopup {
public:
    using TutorialPopup::TutorialPopup;

    void Open() override;
    // The copy's tap, once the hand shows.
    void OpenFeature();

    Object& iconFeature = Bind("iconFeature");
    Object& iconLock = Bind("iconLock");
    Animator& animUnlock = Bind<Animator>("animUnlock");
    Object& iconNotify = Bind("iconNotify");
    Object& iconHand = Bind("iconHand");
    Object& noteFeature = Bind("noteFeature");

protected:
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

    // The map tab's button of the feature.
    FeatureButtonUICtrl* Feature() const;
    static FeatureButtonUICtrl* MapButton(std::string_view name);

    // What a member does besides, as it opens and once its copy has landed.
    virtual void OpenExtras() {}
    virtual void RevealExtras() {}
    virtual bool ClickSound() const { return true; }

private:
    Routine IEUnlock();

    const std::string _feature = Source().Require<std::string>("feature");
    bool _isUnlocking = true;
};

class TutDailyQuestCtrl final : public TutFeatureUnlockCtrl {
public:
    using TutFeatureUnlockCtrl::TutFeatureUnlockCtrl;
};

class TutAfkRewardCtrl final : public TutFeatureUnlockCtrl {
public:
    using TutFeatureUnlockCtrl::TutFeatureUnlockCtrl;
};

class TutChallengeCtrl final : public TutFeatureUnlockCtrl {
public:
    using TutFeatureUnlockCtrl::TutFeatureUnlockCtrl;
};

// The wheel stands still until it has landed, and then shows how far the next bonus spin is.
class TutRouletteSpinCtrl final : public TutFeatureUnlockCtrl {
public:
    using TutFeatureUnlockCtrl::TutFeatureUnlockCtrl;

    Slider& sliderSpinBonusCounter = Bind<Slider>("sliderSpinBonusCounter");
    Text& txtSpinBonusCounter = Bind<Text>("txtSpinBonusCounter");
    // The wheel of the copy, which turns once it has landed.
    Object& wheelRotateComponent = Bind("wheelRotateComponent");

private:
    void OnUpdate(float deltaTime) override;
    void OpenExtras() override;
    void RevealExtras() override;
    bool ClickSound() const override { return false; }

    float _wheelSpeed = Read("wheelSpeed", 40.f);
    bool _spins = false;
};

// Shows the time left of the league's week, as the map tab's button does.
class TutBadgeLeagueCtrl final : public TutFeatureUnlockCtrl {
public:
    using TutFeatureUnlockCtrl::TutFeatureUnlockCtrl;

    Object& objTimeLeft = Bind("objTimeLeft");
    Text& txtTimeLeft = Bind<Text>("txtTimeLeft");

private:
    void OpenExtras() override { objTimeLeft.SetActive(false); }
    void RevealExtras() override;
};

// The weekly offers, and the event wheel that shares their corner, count down to the end of the local week.
class TutWeeklyUnlockCtrl : public TutFeatureUnlockCtrl {
public:
    using TutFeatureUnlockCtrl::TutFeatureUnlockCtrl;

    Object& objTimeLeft = Bind("objTimeLeft");
    Text& txtTimeLeft = Bind<Text>("txtTimeLeft");

protected:
    void OpenExtras() override;
    void RevealExtras() override { objTimeLeft.SetActive(true); }

private:
    void UpdateTimeLeft();
};

class TutShopSpecialCtrl final : public TutWeeklyUnlockCtrl {
public:
    using TutWeeklyUnlockCtrl::TutWeeklyUnlockCtrl;

private:
    void OpenExtras() override;
    void OnDestroy() override;
};

class TutEventSpinCtrl final : public TutWeeklyUnlockCtrl {
public:
    using TutWeeklyUnlockCtrl::TutWeeklyUnlockCtrl;
};

}
