#pragma once

#include "BaseGame/Common/Singleton.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"

namespace YmoGames::Mivora::inline GameUI {

// The home screen: the shop, the map and the skin tab side by side, and the menu bar that slides between them. It
// always lands on the map tab.
class GameUIHomeCtrl final : public Singleton<GameUIHomeCtrl> {
public:
    using Singleton::Singleton;

    // Both are called once, by the start of the game.
    void InitUIMainTab();
    void InitUIMenuBar();
    void InitUITab();

    void SetActive(bool shown);
    bool IsActive() const { return _objTab.GetObject().IsActiveSelf(); }

    void OpenTabShop();
    void OpenTabMap();
    void OpenTabSkin();
    // The shop tab, scrolled to its gold packs.
    void OpenTabShopGold();

    bool IsSliding() const { return _onMenuAction; }

private:
    enum class Side { Left, Center, Right };

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

    void SetActiveMainTab(bool shown);
    void UpdateUIMenuBarActive();
    void UpdateShopStatus();
    void UpdateSkinStatus();
    void UpdateMapStatus();

    // Moves the incoming tab in from its side, and the outgoing one, if any, out to the other.
    void Switch(Widget& incoming, Side from, Widget* outgoing, Side to, float outTime, const Object& button);
    void PutHighlightUnder(const Button& button);
    void StopSliding();
    float PositionOf(Side side) const;

    Widget& _objTab = Bind<Widget>("objTab");
    Object& _imgBg = Bind("imgBg");
    Widget& _btnMenuActive = Bind<Widget>("btnMenuActive");
    Button& _btnTabShop = Bind<Button>("btnTabShop");
    Button& _btnTabMap = Bind<Button>("btnTabMap");
    Button& _btnTabSkin = Bind<Button>("btnTabSkin");
    Object& _lockShop = Bind("lockShop");
    Object& _lockMap = Bind("lockMap");
    Object& _lockSkin = Bind("lockSkin");
    Object& _notifyShop = Bind("notifyShop");
    Object& _notifyMap = Bind("notifyMap");
    Object& _notifySkin = Bind("notifySkin");
    Widget& _tabShop = Bind<Widget>("tabShop");
    Widget& _tabMap = Bind<Widget>("tabMap");
    Widget& _tabSkin = Bind<Widget>("tabSkin");
    ScrollView& _tabShopView = Bind<ScrollView>("tabShopView");
    Object& _tabShopGoldPackPos = Bind("tabShopGoldPackPos");

    bool _onMenuAction = false;
};

}
