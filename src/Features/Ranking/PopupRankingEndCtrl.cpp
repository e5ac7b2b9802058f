/*
 * Previews the outcome of a finished league week and settles it on request. Open works out the
 * rewards and the next tier from the finishing position without changing the league. ClaimReward
 * then finishes the league with that same position, hands out what the manager returns and closes
 * the popup. Closing plays a sound that depends on the change of tier and opens the tier overview.
 */
#include "Features/Ranking/PopupRankingEndCtrl.h"

#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "Features/Ranking/PopupRankingInfoCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Ranking/RankingTexts.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline Ranking {

namespace {

// The same colour in two forms: numbers for the arrow's brush and a name for the text markup.
struct Direction {
    Color arrow;
    std::string_view markup;
};

Direction DirectionOf(RankingTier from, RankingTier to)
{
    if (to > from)
        return {{0, 1, 0, 1}, "green"};
    if (to < from)
        return {{1, 0, 0, 1}, "red"};
    return {{1, 0.92156863f, 0.015686275f, 1}, "yellow"};
}

}

// The league is finished only by Claim, so that a player who leaves the game here finds it waiting, and it pays once.
void PopupRankingEndCtrl::Open(int32_t userRank, bool openFromStart)
{
    _openFromStart = openFromStart;
    const RankingManager& league = *RankingManager::Instance();
    const RankingByRankCfModel& old = league.CurrentTier();
    // The list reports -1 before its first build, which becomes 0 here, and with 30 rows a rank of
    // 34 becomes 29. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    _userRank = std::clamp(userRank, 0, std::max(old.numbUser - 1, 0));
    _listRwItem = old.GetRwItem(_userRank).ListRwItem();
    _listRwItemUI.Show(_listRwItem.size());
    for (size_t cell = 0; cell < _listRwItem.size(); ++cell)
        _listRwItemUI[cell].SetData(_listRwItem[cell]);
    ShowTiers(old.rank, league.NextRank(_userRank));

    OnTap("btnClaim", [this] { ClaimReward(); });
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    popupCtrl.OpenScale();
}

void PopupRankingEndCtrl::ShowTiers(RankingTier oldRank, RankingTier newRank)
{
    const RankingCfModel& config = RankingManager::Instance()->configModel;
    const auto show = [&](RankingTier rank, Image& icon, LocalizationTextItemUICtrl& name) {
        const RankingByRankCfModel& tier = config.Tier(static_cast<int32_t>(rank));
        icon.SetPicture(tier.icon);
        name.textLanguageIndex = RankNameKey(rank);
        name.textDisplay.brush = Brush(tier.NameColor());
        name.UpdateTextLanguage();
    };
    show(oldRank, _iconOldRank, _txtOldRankName);
    show(newRank, _iconNewRank, _txtNewRankName);

    const Direction direction = DirectionOf(oldRank, newRank);
    _imgArrowNextRank.brush = Brush(direction.arrow);
    // Ranks are 0-based inside and shown from 1.
    _txtUserRank.UpdateTextLanguage(
        {fmt::format("<color={}>{}</color>", direction.markup, YmoUtils::FormatNumberRank(_userRank + 1))});
    // Only a forecast, which ClaimReward replaces with the real result. Staying in the same tier
    // counts as a success for the sound, although the arrow is yellow.
    _isRankUp = newRank >= oldRank;
}

void PopupRankingEndCtrl::ClaimReward()
{
    RankingManager& league = *RankingManager::Instance();
    // Read before FinishLeague, because afterwards CurrentTier may already be the new one.
    const RankingTier oldRank = league.CurrentTier().rank;
    // Without a result nothing is paid, but the popup still closes. What is paid is the returned
    // list, not the one previewed in Open.
    if (const auto rewards = league.FinishLeague(_userRank)) {
        _listRwItem = *rewards;
        _isRankUp = league.CurrentTier().rank >= oldRank;
        GameManager::Instance()->ClaimItem(_listRwItem, CurrencyUsePos::badge_league);
    }
    ClosePopup();
}

void PopupRankingEndCtrl::ClosePopup()
{
    DeviceManager::Instance()->PlaySound(_isRankUp ? AudioId::SoundWin : AudioId::SoundEndTime);
    // The flag is copied into the callback, which therefore does not depend on this popup still
    // being there.
    popupCtrl.Close(PopupAction::CloseScale,
                    [openFromStart = _openFromStart] { OpenPopup<PopupRankingInfoCtrl>(openFromStart); });
}

}
