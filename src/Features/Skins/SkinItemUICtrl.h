#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Features/Skins/SkinManager.h"

namespace YmoGames::Mivora::inline Skin {

// One skin in the skin tab: its look, whether it is owned and worn, and what it takes to get it. A tap says how a
// locked skin is obtained, offers one sold for tickets, or puts on an owned one. The cells of the four kinds differ
// only where a stage is built instead of bought.
class SkinItemUICtrl final : public Component {
public:
    using Component::Component;

    void InitUIData(const SkinItemCfModel& config);
    void UpdateUIData();
    void SkinClicked();

    SkinKind Kind() const { return _kind; }
    const SkinItemCfModel& Config() const { return _config; }

private:
    void OnCreate() override;
    void UpdateStageLock(const SkinManager& skins);
    void ShowLockedToast() const;

    SkinKind _kind = ReadKind();
    SkinItemCfModel _config;

    SkinKind ReadKind() const;

    Image& _imgFrame = Bind<Image>("imgFrame");
    Image& _imgIcon = Bind<Image>("imgIcon");
    Object& _objLock = Bind("objLock");
    Text& _txtBuildProgress = Bind<Text>("txtBuildProgress");
    Object& _btnUnlock = Bind("btnUnlock");
    Object& _btnUnlockActive = Bind("btnUnlockActive");
    Object& _iconUnlockGold = Bind("iconUnlockGold");
    Text& _txtUnlockGold = Bind<Text>("txtUnlockGold");
    Text& _txtUnlockValue = Bind<Text>("txtUnlockValue");
    Object& _btnEquip = Bind("btnEquip");
    Object& _objEquipped = Bind("objEquipped");
    Slider& _stageStatus = Bind<Slider>("stageStatus");
    Object& _tagNew = Bind("tagNew");
};

}
