/*
 * Declares the skin tab and keeps the state of its pages in one table, from which PageOf() picks
 * an entry by kind. The public methods named after a kind are thin forwards to methods that take
 * the kind as an argument, so behaviour is changed in one place for all four. Bound objects are
 * looked up while the members are initialised, so they are there before InitUITab() runs.
 */
#pragma once

#include "BaseGame/Common/PopupStatusCtrl.h"
#include "BaseGame/Common/Singleton.h"
#include "Engine/UI/Button.h"
#include "Features/Skins/SkinItemUICtrl.h"

#include <array>

namespace YmoGames::Mivora::inline GameUI {

// The home screen's collection: the counters, and a page of skins for each kind behind four sub-tabs. The pages are
// laid out once, newest skins first, and redrawn only while they can be seen; a sub-tab that is looked at puts its
// badge out.
class GameUITabSkinCtrl final : public Singleton<GameUITabSkinCtrl> {
public:
    using Singleton::Singleton;

    void InitUITab();
    void SetActive(bool value);
    // Not the object's own flag, which OnActiveChanged() checks in addition through
    // IsActiveSelf().
    bool IsActive() const { return GetObject().IsActive(); }

    void OpenTab(SkinKind kind);
    void OpenTabStage() { OpenTab(SkinKind::Stage); }
    void OpenTabChair() { OpenTab(SkinKind::Chair); }
    void OpenTabGround() { OpenTab(SkinKind::Ground); }
    void OpenTabHuman() { OpenTab(SkinKind::Human); }

    void OpenPopupBuyGold();

    void UpdateUITopBarActive();
    void UpdateGoldStatus() { popupStatus.UpdateGoldStatus(); }
    void UpdateHeartStatus() { popupStatus.UpdateHeartStatus(); }
    void UpdateTicketStatus() { popupStatus.UpdateTicketStatus(); }
    void UpdateStageStatus() { UpdateBadge(SkinKind::Stage); }
    void UpdateChairStatus() { UpdateBadge(SkinKind::Chair); }
    void UpdateGroundStatus() { UpdateBadge(SkinKind::Ground); }
    void UpdateHumanStatus() { UpdateBadge(SkinKind::Human); }
    // Redraws only if the page is stale and in view. The name says Cinema, but the kind is Stage.
    void UpdateUiListSkinCinema() { UpdateList(SkinKind::Stage); }
    void UpdateUiListSkinChair() { UpdateList(SkinKind::Chair); }
    void UpdateUiListSkinGround() { UpdateList(SkinKind::Ground); }
    void UpdateUiListSkinHuman() { UpdateList(SkinKind::Human); }
    // Unlike the plain forms above, these mark the page stale first, so it is redrawn even if
    // nothing had changed since the last drawing.
    void UpdateUiListSkinCinemaCallback() { ListChanged(SkinKind::Stage); }
    void UpdateUiListSkinChairCallback() { ListChanged(SkinKind::Chair); }
    void UpdateUiListSkinGroundCallback() { ListChanged(SkinKind::Ground); }
    void UpdateUiListSkinHumanCallback() { ListChanged(SkinKind::Human); }

    // The sub-tab that is shown, or sliding in.
    SkinKind ShownKind() const { return _shownKind; }

    PopupStatusCtrl& popupStatus = Bind<PopupStatusCtrl>("popupStatus");

private:
    // One sub-tab: its button, badge, page and cells.
    struct Page {
        Button* button;
        Object* notify;
        Widget* panel;
        // The authored cell, after which the others are made.
        SkinItemUICtrl* first;
        // Once InitList() has run, the first entry is the authored cell and the others are its
        // duplicates, in display order.
        std::vector<SkinItemUICtrl*> cells;
        // Starts true so that the first showing draws the page. UpdateList() clears it after
        // drawing and ListChanged() sets it again.
        bool needsUpdate = true;
    };

    void OnCreate() override;
    void OnActiveChanged(bool active) override;

    void InitList(SkinKind kind);
    void UpdateBadge(SkinKind kind);
    void UpdateList(SkinKind kind);
    void ListChanged(SkinKind kind);
    void PutHighlightUnder(const Button& button, float time);

    // Uses the kind as an index, so the kinds must run from 0 to 3 in the order of _pages.
    Page& PageOf(SkinKind kind) { return _pages[static_cast<size_t>(kind)]; }

    Object& _btnMenuActive = Bind("btnMenuActive");
    Object& _ancPosLeft = Bind("ancPosLeft");
    Object& _ancPosCenter = Bind("ancPosCenter");
    Object& _ancPosRight = Bind("ancPosRight");
    // The empty braces start each page without cells, and needsUpdate keeps its default. A fifth
    // kind needs an entry here and a larger array.
    std::array<Page, 4> _pages{
        Page{&Bind<Button>("btnStage"),
             &Bind("notifyStage"),
             &Bind<Widget>("tabStage"),
             &Bind<SkinItemUICtrl>("cellStage"),
             {}},
        Page{&Bind<Button>("btnChair"),
             &Bind("notifyChair"),
             &Bind<Widget>("tabChair"),
             &Bind<SkinItemUICtrl>("cellChair"),
             {}},
        Page{&Bind<Button>("btnGround"),
             &Bind("notifyGround"),
             &Bind<Widget>("tabGround"),
             &Bind<SkinItemUICtrl>("cellGround"),
             {}},
        Page{&Bind<Button>("btnHuman"),
             &Bind("notifyHuman"),
             &Bind<Widget>("tabHuman"),
             &Bind<SkinItemUICtrl>("cellHuman"),
             {}},
    };
    SkinKind _shownKind = SkinKind::Stage;
    // True from the tap until the arriving page has stopped; OpenTab() ignores further taps
    // meanwhile.
    bool _onMenuAction = false;
    bool _isInitialised = false;
};

}
