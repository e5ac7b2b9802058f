/*
 * Slides the shop, map and skin tabs past one another and keeps the menu bar's highlight, locks
 * and notify marks in step. The open methods pick the sides and hand over to Switch, which raises
 * _onMenuAction until the arriving tab has landed. While that flag is up, the open methods turn
 * taps away and OnUpdate leaves the highlight to its tween. The status updates do nothing while
 * the screen is hidden, so SetActive(true) runs them again once it has put the map tab back in the
 * middle.
 */
#include "GameUI/HomeUI/GameUIHomeCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Skins/SkinManager.h"
#include "GameUI/HomeUI/GameUITabMapCtrl.h"
#include "GameUI/HomeUI/GameUITabShopCtrl.h"
#include "GameUI/HomeUI/GameUITabSkinCtrl.h"
#include "GameUI/ToastController.h"
#include "Gameplay/GameplayManager.h"
#include "Tutorial/TutorialManager.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

constexpr float SlideInTime = 0.25f;
// A tab that the shop or the skin tab pushes aside leaves a little sooner than the new one arrives.
constexpr float SlideAsideTime = 0.2f;
// Must not outlast SlideInTime: once the arriving tab lands, OnUpdate places the highlight itself
// and would work against a tween still running.
constexpr float HighlightTime = 0.25f;

}

void GameUIHomeCtrl::OnCreate()
{
    _btnTabShop.onClick.Add(*this, [this] { OpenTabShop(); });
    _btnTabMap.onClick.Add(*this, [this] { OpenTabMap(); });
    _btnTabSkin.onClick.Add(*this, [this] { OpenTabSkin(); });
}

void GameUIHomeCtrl::InitUIMainTab()
{
    GameUITabShopCtrl::Instance()->InitUITab();
    GameUITabSkinCtrl::Instance()->InitUITab();
    GameUITabMapCtrl::Instance()->InitUITab();
}

void GameUIHomeCtrl::InitUIMenuBar()
{
    _onMenuAction = false;
    GameplayManager& progress = *GameplayManager::Instance();
    // A new level can lift the skin tab's lock, so the skin status follows the level data as well
    // as the four kinds of skin below.
    progress.AddCallbackChangeLevelData(*this, [this] {
        UpdateShopStatus();
        UpdateSkinStatus();
    });
    SkinManager& skins = *SkinManager::Instance();
    skins.AddCallbackSkinCinema(*this, [this] { UpdateSkinStatus(); });
    skins.AddCallbackSkinChair(*this, [this] { UpdateSkinStatus(); });
    skins.AddCallbackSkinGround(*this, [this] { UpdateSkinStatus(); });
    skins.AddCallbackSkinHuman(*this, [this] { UpdateSkinStatus(); });
    progress.AddCallbackChangeLevelData(*this, [this] { UpdateMapStatus(); });
}

void GameUIHomeCtrl::InitUITab()
{
    InitUIMainTab();
    InitUIMenuBar();
}

void GameUIHomeCtrl::SetActive(bool shown)
{
    _imgBg.SetActive(shown);
    // IsActive reads this object, so it is switched before UpdateUIMenuBarActive, whose status
    // updates would otherwise return at once.
    _objTab.GetObject().SetActive(shown);
    SetActiveMainTab(shown);
    if (shown)
        UpdateUIMenuBarActive();
}

// Whatever was sliding when the screen went away, it comes back with the map tab in its place.
void GameUIHomeCtrl::SetActiveMainTab(bool shown)
{
    // Comes first, so that no running tween goes on moving a tab that is hidden or centred below.
    StopSliding();
    _tabShop.SetVisible(false);
    _tabSkin.SetVisible(false);
    GameUITabMapCtrl::Instance()->SetActive(shown);
    if (shown)
        _tabMap.GetObject().position.x = PositionOf(Side::Center);
}

// The highlight stays under the current tab's button, also when the window changes its shape.
void GameUIHomeCtrl::OnUpdate(float /*deltaTime*/)
{
    // During a slide two tabs are active at once. From shop to map, for example, this test would
    // still find the shop and pull the highlight back under its button, hence the check of
    // _onMenuAction.
    if (!_onMenuAction && IsActive())
        PutHighlightUnder(_tabShop.GetObject().IsActiveSelf()   ? _btnTabShop
                          : _tabSkin.GetObject().IsActiveSelf() ? _btnTabSkin
                                                                : _btnTabMap);
}

void GameUIHomeCtrl::PutHighlightUnder(const Button& button)
{
    Object& highlight = _btnMenuActive.GetObject();
    highlight.SetWorldPosition({button.GetObject().WorldPosition().x, highlight.WorldPosition().y, 0});
}

void GameUIHomeCtrl::UpdateUIMenuBarActive()
{
    PutHighlightUnder(_btnTabMap);
    UpdateShopStatus();
    UpdateSkinStatus();
    UpdateMapStatus();
}

void GameUIHomeCtrl::UpdateShopStatus()
{
    if (!IsActive())
        return;
    _lockShop.SetActive(false);
    _notifyShop.SetActive(false);
}

void GameUIHomeCtrl::UpdateMapStatus()
{
    if (!IsActive())
        return;
    _lockMap.SetActive(false);
    _notifyMap.SetActive(false);
}

void GameUIHomeCtrl::UpdateSkinStatus()
{
    if (!IsActive())
        return;
    // The skin tab opens at the same level as building a cinema on the map tab.
    const bool locked = !TutorialManager::IsUnlocked(TutorialManager::Instance()->configModel.levelUnlockBuildSkin);
    const SkinDbModel& skins = SkinManager::Instance()->dataModel;
    _lockSkin.SetActive(locked);
    // A locked tab shows its lock alone, even when a new skin is waiting.
    _notifySkin.SetActive(!locked
                          && (skins.notifyNewSkinCinema || skins.notifyNewSkinChair || skins.notifyNewSkinGround
                              || skins.notifyNewSkinHuman));
}

void GameUIHomeCtrl::OpenTabShop()
{
    if (_onMenuAction || _tabShop.GetObject().IsActiveSelf() || _lockShop.IsActiveSelf())
        return;
    // The shop stands at the far left, so whichever tab is shown leaves to the right; from the
    // skin tab the map is skipped. With no tab shown, the shop comes in alone.
    Widget* outgoing = _tabMap.GetObject().IsActiveSelf()  ? &_tabMap
                     : _tabSkin.GetObject().IsActiveSelf() ? &_tabSkin
                                                           : nullptr;
    Switch(_tabShop, Side::Left, outgoing, Side::Right, SlideAsideTime, _btnTabShop.GetObject());
}

void GameUIHomeCtrl::OpenTabMap()
{
    if (_onMenuAction || _tabMap.GetObject().IsActiveSelf() || _lockMap.IsActiveSelf())
        return;
    // The map lies between the other two, so the side it comes from depends on the tab it
    // replaces: from the right over the shop, from the left over the skins.
    if (_tabShop.GetObject().IsActiveSelf())
        return Switch(_tabMap, Side::Right, &_tabShop, Side::Left, SlideInTime, _btnTabMap.GetObject());
    if (_tabSkin.GetObject().IsActiveSelf())
        return Switch(_tabMap, Side::Left, &_tabSkin, Side::Right, SlideInTime, _btnTabMap.GetObject());
    // With no tab to replace, Center makes Switch leave the map where it stands and slide it to
    // the middle from there. The 0 goes unused, as nothing leaves.
    Switch(_tabMap, Side::Center, nullptr, Side::Center, 0, _btnTabMap.GetObject());
}

void GameUIHomeCtrl::OpenTabSkin()
{
    if (_onMenuAction || _tabSkin.GetObject().IsActiveSelf())
        return;
    const int32_t unlockLevel = TutorialManager::Instance()->configModel.levelUnlockBuildSkin;
    // The lock object itself is the state tested here, so it is only as current as the last
    // UpdateSkinStatus.
    if (_lockSkin.IsActiveSelf())
        return ToastController::Instance()->Show(fmt::format("Unlock at Level {}", unlockLevel));
    Widget* outgoing = _tabShop.GetObject().IsActiveSelf() ? &_tabShop
                     : _tabMap.GetObject().IsActiveSelf()  ? &_tabMap
                                                           : nullptr;
    Switch(_tabSkin, Side::Right, outgoing, Side::Left, SlideAsideTime, _btnTabSkin.GetObject());
}

void GameUIHomeCtrl::OpenTabShopGold()
{
    // Done before the tab opens, and also when OpenTabShop then returns early: with the shop
    // already shown, the call just scrolls it to the packs.
    _tabShopView.SetOffset(_tabShopView.OffsetOf(_tabShopGoldPackPos));
    OpenTabShop();
}

void GameUIHomeCtrl::Switch(Widget& incoming, Side from, Widget* outgoing, Side to, float outTime, const Object& button)
{
    _onMenuAction = true;
    Object& highlight = _btnMenuActive.GetObject();
    MoveTo(highlight, {button.WorldPosition().x, highlight.WorldPosition().y, 0}, HighlightTime);
    DeviceManager::Instance()->PlaySound(AudioId::PopupClose);

    if (outgoing) {
        Object& leaving = outgoing->GetObject();
        // The leaving tab stays active until it is out of sight. outTime must not exceed
        // SlideInTime, or the next tap would be accepted while this tab still counts as the one
        // shown.
        MoveLocalTo(leaving, {PositionOf(to), leaving.position.y, leaving.position.z}, outTime).OnComplete([&leaving] {
            leaving.SetActive(false);
        });
    }

    Object& arriving = incoming.GetObject();
    // The shop and skin tabs catch up as their roots show; the map tab catches up in its own SetActive.
    if (&incoming == &_tabMap)
        GameUITabMapCtrl::Instance()->SetActive(true);
    else
        arriving.SetActive(true);
    if (from != Side::Center)
        arriving.position.x = PositionOf(from);
    // The arriving tab's landing ends the switch; apart from StopSliding, nothing else lowers the
    // flag once a slide has begun.
    MoveLocalTo(arriving, {PositionOf(Side::Center), arriving.position.y, arriving.position.z}, SlideInTime)
        .OnComplete([this] { _onMenuAction = false; });
}

void GameUIHomeCtrl::StopSliding()
{
    // Either end of a slide can be any of the three tabs, so all are stopped. The flag is lowered
    // by hand below, without relying on a killed tween to run its completion; left up, it would
    // block every tab button.
    for (Widget* tab : {&_tabShop, &_tabMap, &_tabSkin})
        KillTweens(tab->GetObject());
    KillTweens(_btnMenuActive.GetObject());
    _onMenuAction = false;
}

// A tab off screen stands one whole screen to the side.
float GameUIHomeCtrl::PositionOf(Side side) const
{
    // Read at each call, so a slide begun after a resize uses the new width. With a width of 1080,
    // Left is -1080 and Right is 1080.
    const float width = _objTab.Size().x;
    switch (side) {
    case Side::Left: return -width;
    case Side::Right: return width;
    default: return 0;
    }
}

}
