/*
 * Runs the popups that each show a few shop packs. OnCreate gathers the pack cells once and wires
 * their buy buttons, Open refreshes them, and a purchase closes the popup. HasPackOnOffer answers
 * from the template alone, by walking its elements for bound packs and asking ShopManager about
 * each one.
 */
#include "Features/Shop/PopupBuyShopPackCtrl.h"

#include "Engine/Runtime.h"
#include "Engine/Templates/TemplateLibrary.h"
#include "Features/Shop/PackCells.h"
#include "Features/Shop/ShopManager.h"

namespace YmoGames::Mivora::inline Shop {

namespace {

// The packs that the cells below an element are bound to.
void CollectPacks(const Element& element, std::vector<PackSku>& packs)
{
    const Element::Attribute* with = element.Find("with");
    const Element::Attribute* sku = element.Find("sku");
    if (with && sku && with->value == ClassName<ShopPackUICtrl>()) {
        // A sku that names no PackSku value is skipped, and the search still goes on into the
        // element's children.
        if (const auto pack = FromName<PackSku>(sku->value))
            packs.push_back(*pack);
    }
    for (const Element& child : element.children)
        CollectPacks(child, packs);
}

}

bool PopupBuyShopPackCtrl::HasPackOnOffer(std::string_view popupTemplate)
{
    const ShopManager& shop = *ShopManager::Instance();
    std::vector<PackSku> packs;
    CollectPacks(shop.GetRuntime().assets.Templates().Get(popupTemplate), packs);
    return std::ranges::any_of(packs, [&shop](PackSku sku) {
        const ShopPackCfModel* pack = shop.configModel.GetPackConfig(sku);
        // A pack that the catalogue does not hold counts as not on offer.
        return pack && shop.IsPackOnOffer(*pack);
    });
}

void PopupBuyShopPackCtrl::OnCreate()
{
    listPackUICtrl = CellsBelow<ShopPackUICtrl>(GetObject());
    // The lambda keeps the position, not the cell, so the list must keep its order after this.
    for (size_t index = 0; index < listPackUICtrl.size(); ++index)
        listPackUICtrl[index]->onBuy = [this, index] { BuyPackage(index); };
}

void PopupBuyShopPackCtrl::Open()
{
    for (ShopPackUICtrl* cell : listPackUICtrl)
        cell->InitUIPack();
    for (ShopPackUICtrl* cell : listPackUICtrl)
        cell->UpdateUIPack();
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
    popupCtrl.OpenScale();
}

void PopupBuyShopPackCtrl::BuyPackage(size_t index)
{
    listPackUICtrl[index]->BuyPackageWithCallback([this] { popupCtrl.CloseScale(); });
}

}
