/*
 * Drives the skin collection, one page for each kind. InitUITab() places the pages and builds
 * their cells; after that, changes to skins or gold go through ListChanged(), which marks a page
 * as stale, and UpdateList(), which redraws it only while it can be seen. OpenTab() slides one
 * page out and another in, and SetActive() catches up on what was missed while the tab was hidden.
 * InitUITab() has to run before the tab is first shown.
 */
#include "GameUI/HomeUI/GameUITabSkinCtrl.h"

#include "Engine/Runtime.h"
#include "Engine/Tween/Tweens.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/HomeUI/GameUIHomeCtrl.h"

namespace YmoGames::Mivora::inline GameUI {

namespace {

// Shared by the pages and the highlight, so that they arrive together.
constexpr float SwitchTime = 0.25f;

}

void GameUITabSkinCtrl::OnCreate()
{
    Bind<Button>("btnAddGold").onClick.Add(*this, [this] { OpenPopupBuyGold(); });
    for (const SkinKind kind : SkinKinds)
        PageOf(kind).button->onClick.Add(*this, [this, kind] { OpenTab(kind); });
}

void GameUITabSkinCtrl::InitUITab()
{
    SkinManager& skins = *SkinManager::Instance();
    _shownKind = SkinKind::Stage;
    for (const SkinKind kind : SkinKinds) {
        Page& page = PageOf(kind);
        page.panel->SetVisible(kind == SkinKind::Stage);
        page.panel->GetObject().position.x = _ancPosCenter.position.x;
        skins.AddCallback(kind, *this, [this, kind] { UpdateBadge(kind); });
    }
    _onMenuAction = false;
    for (const SkinKind kind : SkinKinds)
        InitList(kind);
    // Set last: until then OnActiveChanged() does nothing, as UpdateList() would clear needsUpdate
    // with no cells to draw.
    _isInitialised = true;
}

// Newest first, then the rest, each in the order of the configuration. The order stays for the run.
void GameUITabSkinCtrl::InitList(SkinKind kind)
{
    SkinManager& skins = *SkinManager::Instance();
    Page& page = PageOf(kind);
    std::vector<const SkinItemCfModel*> order;
    for (const bool isNew : {true, false}) {
        for (const SkinItemCfModel& skin : skins.Skins(kind)) {
            if (skins.IsTaggedNew(kind, skin.index) == isNew)
                order.push_back(&skin);
        }
    }

    SkinItemUICtrl& first = *page.first;
    // The authored cell is both the first of the list and the pattern for the rest: 5 skins need 4
    // duplicates. With no skins it stays in the list but is hidden below.
    page.cells = {&first};
    while (page.cells.size() < order.size())
        page.cells.push_back(
            GetRuntime().factory.Duplicate(first.GetObject(), *first.GetObject().Parent()).Get<SkinItemUICtrl>());
    for (size_t place = 0; place < order.size(); ++place)
        page.cells[place]->InitUIData(*order[place]);
    first.SetVisible(!order.empty());

    skins.AddCallback(kind, *this, [this, kind] { ListChanged(kind); });
    CurrencyManager::Instance()->AddCallbackChangeGold(*this, [this, kind] { ListChanged(kind); });
}

void GameUITabSkinCtrl::OnActiveChanged(bool active)
{
    if (active && _isInitialised && GetObject().IsActiveSelf())
        SetActive(true);
}

void GameUITabSkinCtrl::SetActive(bool value)
{
    GetObject().SetActive(value);
    // The object can be switched on while IsActive() is still false. The work is then left to
    // OnActiveChanged(), which calls back here.
    if (!value || !IsActive())
        return;
    UpdateUITopBarActive();
    SkinManager& skins = *SkinManager::Instance();
    // Notices of the page in view are cleared before the badges are drawn, so that no badge lights
    // for skins already being looked at.
    for (const SkinKind kind : SkinKinds) {
        if (PageOf(kind).panel->GetObject().IsActiveSelf() && skins.HasNotify(kind))
            skins.ResetNotify(kind);
    }
    for (const SkinKind kind : SkinKinds)
        UpdateBadge(kind);
    for (const SkinKind kind : SkinKinds)
        UpdateList(kind);
    PutHighlightUnder(*PageOf(_shownKind).button, 0);
}

void GameUITabSkinCtrl::OpenPopupBuyGold()
{
    GameUIHomeCtrl::Instance()->OpenTabShopGold();
}

void GameUITabSkinCtrl::UpdateUITopBarActive()
{
    UpdateGoldStatus();
    UpdateHeartStatus();
    UpdateTicketStatus();
}

void GameUITabSkinCtrl::UpdateBadge(SkinKind kind)
{
    if (IsActive())
        PageOf(kind).notify->SetActive(SkinManager::Instance()->HasNotify(kind));
}

void GameUITabSkinCtrl::ListChanged(SkinKind kind)
{
    // Set even when the page is hidden: UpdateList() then leaves the flag alone, and the page is
    // redrawn when it next shows.
    PageOf(kind).needsUpdate = true;
    UpdateList(kind);
}

// Cells that cannot be seen wait until they can.
void GameUITabSkinCtrl::UpdateList(SkinKind kind)
{
    Page& page = PageOf(kind);
    if (!IsActive() || !page.panel->GetObject().IsActiveSelf() || !page.needsUpdate)
        return;
    for (SkinItemUICtrl* cell : page.cells)
        cell->UpdateUIData();
    page.needsUpdate = false;
}

// The new page comes in from the side of its button, and the old one leaves by the other.
void GameUITabSkinCtrl::OpenTab(SkinKind kind)
{
    Page& target = PageOf(kind);
    if (_onMenuAction || target.panel->GetObject().IsActiveSelf())
        return;
    _onMenuAction = true;
    const auto order = [](SkinKind of) { return static_cast<int>(of); };
    float enterFrom = _ancPosRight.position.x;
    for (const SkinKind other : SkinKinds) {
        Object& panel = PageOf(other).panel->GetObject();
        if (other == kind || !panel.IsActiveSelf())
            continue;
        // The sides follow the order of the kinds. From Stage to Chair, Stage is the lower one and
        // leaves to the left while Chair comes in from the right; the way back is mirrored.
        const bool isLeft = order(other) < order(kind);
        enterFrom = isLeft ? _ancPosRight.position.x : _ancPosLeft.position.x;
        const float to = isLeft ? _ancPosLeft.position.x : _ancPosRight.position.x;
        MoveLocalTo(panel, {to, panel.position.y, panel.position.z}, SwitchTime).OnComplete([&panel] {
            panel.SetActive(false);
        });
    }
    Object& arriving = target.panel->GetObject();
    // Must be active before UpdateList() below, which skips a hidden page.
    arriving.SetActive(true);
    arriving.position = {enterFrom, _ancPosCenter.position.y, _ancPosCenter.position.z};
    MoveLocalTo(arriving, {_ancPosCenter.position.x, arriving.position.y, arriving.position.z}, SwitchTime)
        .OnComplete([this] { _onMenuAction = false; });
    _shownKind = kind;
    PutHighlightUnder(*target.button, SwitchTime);
    UpdateList(kind);
    if (SkinManager::Instance()->HasNotify(kind))
        SkinManager::Instance()->ResetNotify(kind);
}

void GameUITabSkinCtrl::PutHighlightUnder(const Button& button, float time)
{
    const Vec3 to{button.GetObject().WorldPosition().x, _btnMenuActive.WorldPosition().y, 0};
    // An earlier slide is ended first, or it would go on pulling the highlight to its old target.
    KillTweens(_btnMenuActive);
    if (time > 0)
        MoveTo(_btnMenuActive, to, time);
    else
        _btnMenuActive.SetWorldPosition(to);
}

}
