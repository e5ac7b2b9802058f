#include "Features/Skins/SkinFlags.h"
#include "Features/Skins/SkinManager.h"

namespace YmoGames::Mivora::inline Skin {

void SkinManager::FinishPaidCinemaBuild()
{
    if (IsCinemaBuildPaid())
        UnlockSkinCinema(dataModel.cinemaBuildIndex, true);
}

bool SkinManager::IsCinemaBuildPaid() const
{
    const int32_t target = dataModel.cinemaBuildIndex;
    if (!Has(Cinema, target))
        return false;
    const std::vector<int32_t>& prices = configModel.listSkinCinemaConfig[target].listBuildPrice;
    const std::vector<int32_t>& progress = dataModel.cinemaBuildProgress;
    bool isPaid = !prices.empty();
    for (size_t step = 0; step < prices.size(); ++step)
        isPaid = isPaid && (step < progress.size() ? progress[step] : 0) >= prices[step];
    return isPaid;
}

// Tickets go into the first step that is not yet paid, and may overshoot it; only the last step finishes the build.
// A build that is paid already, because the prices came down, is finished by the next tickets to land, which stay in
// its last step.
bool SkinManager::BuildSkinCinema(int32_t skinIndex, int32_t numbTicket)
{
    if (skinIndex != dataModel.cinemaBuildIndex || !Has(Cinema, skinIndex))
        return false;

    const std::vector<int32_t>& prices = configModel.listSkinCinemaConfig[skinIndex].listBuildPrice;
    std::vector<int32_t>& progress = dataModel.cinemaBuildProgress;
    progress.resize(std::max(progress.size(), prices.size()));
    size_t step = 0;
    while (step < prices.size() && progress[step] >= prices[step])
        ++step;
    if (step == prices.size()) {
        if (!prices.empty())
            AddSaturating(progress.back(), numbTicket);
        Commit(_callbackSkinCinema);
        if (prices.empty())
            return false;
        UnlockSkinCinema(skinIndex, true);
        return true;
    }

    AddSaturating(progress[step], numbTicket);
    Commit(_callbackSkinCinema);
    if (step + 1 < prices.size() || progress[step] < prices[step])
        return false;
    UnlockSkinCinema(skinIndex, true);
    return true;
}

// A target whose steps are all paid is finished; a step without progress counts as unpaid. A target that the
// configuration does not have is dropped, and the progress is made to fit the target's steps.
void SkinManager::RepairCinemaBuild()
{
    int32_t& target = dataModel.cinemaBuildIndex;
    std::vector<int32_t>& progress = dataModel.cinemaBuildProgress;
    if (target >= 0 && !Has(Cinema, target))
        target = -1;
    if (IsCinemaBuildPaid()) {
        SetFlag(dataModel.listSkinCinemaStatus, target, true);
        target = -1;
    }
    if (target < 0)
        ChooseNextCinemaBuild();
    if (target < 0)
        return;
    // One entry per step of the target, none below nothing.
    progress.resize(configModel.listSkinCinemaConfig[target].listBuildPrice.size());
    for (int32_t& paid : progress)
        paid = std::max(paid, 0);
}

void SkinManager::ChooseNextCinemaBuild()
{
    dataModel.cinemaBuildIndex = -1;
    dataModel.cinemaBuildProgress.clear();
    for (const SkinItemCfModel& skin : configModel.listSkinCinemaConfig) {
        if (skin.unlockType == SkinUnlockType::Build && !IsSet(dataModel.listSkinCinemaStatus, skin.index)) {
            dataModel.cinemaBuildIndex = skin.index;
            dataModel.cinemaBuildProgress.assign(skin.listBuildPrice.size(), 0);
            return;
        }
    }
}

}
