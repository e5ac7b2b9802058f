#include "BaseGame/IaaIap/ADsManager.h"
#include "Features/Shop/ShopManager.h"

namespace YmoGames::Mivora::inline BaseGame {

void ADsManager::UpdateBannerStatus()
{
    const bool show = !ShopManager::Instance()->dataModel.removeAd;
    if (show == bannerActive)
        return;

    Log::Debug("=====>>>>> {} Banner", show ? "Show" : "Hide");
    bannerActive = show;
    _adMax.AdMaxShowDefaultBanner(show);
    _adMod.AdModShowCollapsibleBanner(false);
    if (std::exchange(bannerCollapsibleActive, false))
        _adMax.AdMaxShowMREC(false);
}

bool ADsManager::ShowCollapBannerEndGame(bool show)
{
    // Banners that are up can always be taken down, also when a remote value has just moved their start level.
    const bool isTakingDown = !show && bannerCollapsibleActive;
    if (!isTakingDown && !HasReached(configModel.collapStartLevel))
        return false;
    if (show && bannerCollapsibleActive)
        return true;

    bannerCollapsibleActive = show;
    Log::Debug("ShowBannerEndGame: {}", show ? "True" : "False");
    if (!show)
        _adMax.AdMaxShowDefaultBanner(true);
    _adMax.AdMaxShowMREC(show);
    _adMod.AdModShowCollapsibleBanner(show);
    return show;
}

// The collapsible banner takes the default banner's place, and when folded out the medium rectangle's too.
void ADsManager::OnBannerReport(Platform::AdEvent event)
{
    if (event == Platform::AdEvent::Loaded && bannerCollapsibleActive)
        _adMax.AdMaxShowDefaultBanner(false);
    else if (event == Platform::AdEvent::Expanded)
        _adMax.AdMaxShowMREC(false);
}

}
