/*
 * Fills the list with the active languages, opens the popup and scrolls to the current language.
 * Rows change the language themselves, so both buttons only close the popup and there is nothing
 * to confirm or undo.
 */
#include "BaseGame/Localization/PopupLanguageCtrl.h"

#include "BaseGame/Localization/LocalizationManager.h"

namespace YmoGames::Mivora::inline Localization {

namespace {

constexpr float ScrollTime = 0.25f;

// The chosen row's middle comes to rest this many row heights below the top.
constexpr float RowsAboveChosen = 2;

}

void PopupLanguageCtrl::Open(Action closeCallback)
{
    _closeCallback = std::move(closeCallback);

    // A copy, so that removing the inactive languages leaves the shared config whole.
    auto offered = LocalizationManager::Instance()->configModel.listLanguage;
    std::erase_if(offered, [](const auto& item) { return !item.active; });
    _listItem.Show(offered.size());
    for (size_t i = 0; i < offered.size(); ++i)
        _listItem[i].Init(offered[i]);

    OnTap("btnClose", [this] { ClosePopup(); });
    OnTap("btnConfirm", [this] { ClosePopup(); });
    popupCtrl.Open(PopupAction::OpenScale, [this] { MoveToItemSelected(); });
}

void PopupLanguageCtrl::MoveToItemSelected()
{
    // Stops at the last row if no row has the current language, which happens when that language
    // isn't offered. The list must hold at least one row.
    size_t chosen = 0;
    while (chosen + 1 < _listItem.Size()
           && _listItem[chosen].language != LocalizationManager::Instance()->dataModel.language)
        ++chosen;

    const Object& row = _listItem[chosen].GetObject();
    // With rows 100 high and an offset of 750, the list glides to 750 - 2 * 100 = 550.
    _listItemLayoutViewport.GlideTo(
        _listItemLayoutViewport.OffsetOf(row) - RowsAboveChosen * row.Get<Widget>()->Size().y, ScrollTime);
}

void PopupLanguageCtrl::ClosePopup()
{
    // Ignores taps while the popup reports an action, which keeps a second tap from running the
    // callback again during the closing.
    if (popupCtrl.OnAction())
        return;
    if (_closeCallback)
        _closeCallback();
    popupCtrl.CloseScale();
}

}
