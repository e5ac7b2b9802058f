#pragma once

#include "BaseGame/Localization/LocalizationTextLanguageIndex.h"
#include "Engine/Routines/Routine.h"
#include "Engine/UI/Text.h"
#include "Features/Skins/CinemaListObjBuild.h"
#include "Features/Skins/SkinManager.h"

namespace YmoGames::Mivora::inline Skin {

// The build view of one cinema on the map tab, a small model on its base: whole when owned, growing part by part
// while it is being built, and a faint outline of its first part while it waits its turn. It follows every change of
// the stage skins, so a cinema won while it is shown turns whole at once. The label of the tickets still needed is
// the map's, and floats over the part under construction.
class CinemaItemBuildCtrl final : public Component {
public:
    using Component::Component;

    int32_t skinIndex = 0;

    void Init(const SkinItemCfModel& skinConfig, Object* labelObj, Text* label);
    std::string GetName() const;
    // The key of a stage skin's name.
    static TextKey StageNameKey(int32_t skinIndex);
    void TurnOffVfx();
    // Plays the finish of the whole cinema.
    void BuildComplete();
    // Where tickets for the part under construction fly to, in the world.
    Vec3 GetCurBuildPos() const;
    Vec3 GetBuildPos(int32_t step) const;

    const SkinItemCfModel& SkinConfig() const { return _skinConfig; }
    const std::vector<CinemaListObjBuild>& Parts() const { return _listObjBuild; }

private:
    enum class State { Owned, Target, Locked };

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate(float deltaTime) override;

    void UpdateState();
    void ShowConstructionSite(bool shown) const;
    void ShowWhole();
    void ShowLocked();
    void UpdateBuildProgress();
    Routine IEBuildComplete();

    std::vector<CinemaListObjBuild> _listObjBuild;
    Object* _vfxBuildCompleteAll = nullptr;
    Object* _objConstructionSite = nullptr;
    Handle<Object> _txtBuildProgressObj;
    Handle<Text> _txtBuildProgress;
    SkinItemCfModel _skinConfig;
    std::optional<State> _state;
    std::vector<int32_t> _oldProgress;
    int32_t _curBuildObj = 0;
    int _callbackBuildIndex = -1;
    bool _isCompleting = false;
    bool _showsLabel = false;
};

}
