#pragma once

#include "BaseGame/Common/Popup.h"
#include "BaseGame/Common/Singleton.h"
#include "BaseGame/Models/RewardItem.h"
#include "Engine/Core/ClassName.h"

namespace YmoGames::Mivora::inline GameUI {

// The popup layer. A popup is open from its creation until it is destroyed at the end of its closing.
class PopupController final : public Singleton<PopupController> {
public:
    using Singleton::Singleton;

    Object& popupLocation = GetObject();

    // Null when there is no such template, or the popup is a singleton that is open already.
    template<typename T>
    T* CreateInstance(Object& parent)
    {
        const Object* popup = Instantiate(ClassName<T>(), parent);
        return popup ? popup->Get<T>() : nullptr;
    }

    template<typename T>
    T* CreateInstance()
    {
        return CreateInstance<T>(popupLocation);
    }

    // The lowest popup of that class.
    template<typename T>
    void CloseInstance() const
    {
        for (const Object* popup : popupLocation.LivingChildren()) {
            if (T* match = popup->Get<T>())
                return match->popupCtrl.CloseScale();
        }
    }

    // Without their own close handlers, so that no callback runs and no further popup follows.
    void CloseAll() const;

    // Whether a running level has to stand still. The network-error popup and a full-screen ad count as popups.
    bool HasPopupActive() const;

    // Opens the offer to remove the ads, unless it is open already.
    void OpenPopupBuyRemoveADsPack() const;

    void OpenPopupRewardInfo(const RewardList& listRwItem, Vec3 dstPos, AnchorPos anPos);

private:
    void OnUpdate(float deltaTime) override;
    Object* Instantiate(const std::string& className, Object& parent) const;
};

// Creates a popup and opens it with its data. Returns null, and opens nothing, where CreateInstance does.
template<typename T, typename... Args>
T* OpenPopupUnder(Object& parent, Args&&... args)
{
    T* popup = PopupController::Instance()->CreateInstance<T>(parent);
    if (popup)
        popup->Open(std::forward<Args>(args)...);
    return popup;
}

template<typename T, typename... Args>
T* OpenPopup(Args&&... args)
{
    return OpenPopupUnder<T>(PopupController::Instance()->popupLocation, std::forward<Args>(args)...);
}

}
