/*
 * Runs button actions through the popup's animation check and passes web links to the device.
 */
#include "BaseGame/Common/Popup.h"

#include "BaseGame/Common/GameServices.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"

namespace YmoGames::Mivora::inline Common {

void Popup::OnTap(std::string_view button, Action action)
{
    // The phase is read at the tap, not at the binding, so one binding serves the popup both
    // moving and still.
    Bind<Button>(button).onClick.Add(*this, [this, action = std::move(action)] {
        if (!popupCtrl.OnAction())
            action();
    });
}

void Popup::OnTapOpenLink(std::string_view button, const std::string& link, Action open)
{
    Bind(button).SetActive(Platform::Device::IsWebLink(link));
    OnTap(button, std::move(open));
}

void Popup::OpenLink(const std::string& link)
{
    if (const Status opened = Services().device.OpenLink(link); !opened)
        Log::Warning("{}", opened.Message());
}

}
