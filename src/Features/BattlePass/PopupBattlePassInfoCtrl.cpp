/*
 * Gathers the info blocks, hides them, and lets each grow from nothing to full size once popupCtrl
 * calls back, so that they appear in sequence.
 */
#include "Features/BattlePass/PopupBattlePassInfoCtrl.h"

#include "Engine/Tween/Tweens.h"

namespace YmoGames::Mivora::inline BattlePass {

namespace {

constexpr float GrowTime = 0.25f;
constexpr float BlockStagger = 0.1f;

}

void PopupBattlePassInfoCtrl::Open()
{
    // The search ends at the first number without an object, so blocks are numbered from 0 without
    // a gap.
    for (int block = 0; Object* info = GetObject().Find(fmt::format("objInfo{}", block)); ++block)
        _listObjInfo.push_back(info);
    for (Object* info : _listObjInfo)
        info->SetActive(false);
    OnTap("btnClose", [this] { popupCtrl.CloseAlpha(); });
    OnTap("btnOk", [this] { popupCtrl.CloseAlpha(); });
    popupCtrl.Open(PopupAction::OpenAlpha, [this] {
        for (size_t block = 0; block < _listObjInfo.size(); ++block) {
            Object& info = *_listObjInfo[block];
            info.SetActive(true);
            info.scale = Vec3(0);
            // Block 0 starts at once, block 3 after 0.3 seconds.
            ScaleTo(info, 1, GrowTime).SetDelay(BlockStagger * static_cast<float>(block));
        }
    });
}

}
