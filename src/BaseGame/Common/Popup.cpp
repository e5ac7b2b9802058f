#include "BaseGame/Common/Popup.h"

#include "BaseGame/Common/GameServices.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"

namespace YmoGames::Mivora::inline Common {

void Popup::OnTap(std::string_view button, Action action)
{
    Bind<Button>(button).onClick.Add(*this, [this, action = std::move(action)] {
        if (!popupCtrl.OnAction())
            action();
    });
}

void Popup::OnTapOpenLink(std::string_view button, const std::string& link)
{
    Bind(button).SetActive(Platform::Device::IsWebLink(link));
    OnTap(button, [link] {
        if (const Status opened = Services().device.OpenLink(link); !opened)
            Log::Warning("{}", opened.Message());
    });
}

}
