/*
 * Shows the whole pass: the list of steps with its progress track, the points, the gold bank and
 * the buttons that close a season. Open builds the rows and hooks up to the manager, whose data
 * callback redraws everything and whose time callback redraws the countdown and buttons. An ended
 * season is led through in a fixed order: claim the rewards, empty the bank, then finish.
 * Finishing starts the new season in the manager, shrinks the popup and runs Open again on the
 * fresh record.
 */
#include "Features/BattlePass/PopupBattlePassCtrl.h"

#include "BaseGame/Common/Utililities/YmoUtils.h"
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/GameManager.h"
#include "BaseGame/Rewards/RewardScreen.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/Tweens.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/BattlePass/PopupBattlePassBuyPassCtrl.h"
#include "Features/BattlePass/PopupBattlePassInfoCtrl.h"
#include "Features/Currency/CurrencyManager.h"
#include "GameUI/DropItemController.h"
#include "GameUI/PopupController.h"

namespace YmoGames::Mivora::inline BattlePass {

namespace {

constexpr float ScrollTime = 0.5f;
constexpr float FinishShrinkTime = 0.1f;
constexpr float Shrunk = 0.01f;
// The bank's gold falls as this many coins, one after another.
constexpr int32_t BankDrops = 30;
constexpr float BankDropStagger = 0.03f;
// The track along the rows reaches past both ends of the list: it runs from seven rows above the first one's middle
// to seven rows below the last one's, so that each completed step fills it down to that step's number.
constexpr int32_t TrackRowsBeyond = 7;

// The last coin carries what the others leave, so that the coins add up to the bank exactly.
std::vector<int32_t> SplitBank(int32_t gold)
{
    // Whole division: 1000 gold makes 29 coins of 33, which is 957, and a last one of 43. With 20
    // gold the first 29 carry 0 and the last carries all 20.
    std::vector<int32_t> shares(BankDrops, gold / BankDrops);
    shares.back() = gold - (BankDrops - 1) * (gold / BankDrops);
    return shares;
}

}

// Taps are hooked up here and not in Open, because Open runs again after each finished season.
void PopupBattlePassCtrl::OnCreate()
{
    OnTap("btnClose", [this] { popupCtrl.CloseScale(); });
    OnTap("txtTapClose", [this] { popupCtrl.CloseScale(); });
    OnTap("btnBuyPass", [] { OpenPopup<PopupBattlePassBuyPassCtrl>(); });
    OnTap("btnInfo", [this] { ShowInfoDes(); });
    Bind<Button>("btnClaimAll").onClick.Add(*this, [this] { ClaimAllReward(); });
    Bind<Button>("btnClaimBank").onClick.Add(*this, [this] { ClaimBonusBank(); });
    Bind<Button>("btnFinish").onClick.Add(*this, [this] { FinishSeason(); });
}

void PopupBattlePassCtrl::Open(Action openCallback)
{
    BattlePassManager& pass = *BattlePassManager::Instance();
    const int32_t count = pass.configModel.LevelCount();
    _listLevelUI.Show(static_cast<size_t>(count));
    for (int32_t level = 0; level < count; ++level)
        _listLevelUI[level].InitUIData(level);
    StartRoutine(IELayTrack());

    // A negative id means not yet registered. A later Open finds the callbacks in place and only
    // refreshes, so they aren't added twice. The rows must exist by now, since UpdateUIData walks
    // them.
    if (_callbackData < 0)
        _callbackData = pass.AddCallbackData(*this, [this] { UpdateUIData(); });
    else
        UpdateUIData();
    if (_callbackTime < 0)
        _callbackTime = pass.AddCallbackTime(*this, [this] { UpdateUITime(); });
    else
        UpdateUITime();

    _sliderBonusBankCounter.SetRange(0, static_cast<float>(pass.configModel.bankMaxStack));
    _sliderBonusBankCounter.SetValue(static_cast<float>(pass.dataModel.bankPoint));
    _txtBonusBankCounter.SetText(fmt::format("{}/{}", pass.dataModel.bankPoint, pass.configModel.bankMaxStack));

    popupCtrl.Open(PopupAction::OpenScale, [this, openCallback = std::move(openCallback)] {
        // When the bank waits to be claimed, the view goes to the foot of the list; otherwise it
        // goes to the step under way. Either way openCallback runs after the scroll.
        if (!_btnClaimBank.IsActiveSelf())
            return MoveViewToCurLevel(BattlePassManager::Instance()->dataModel.levelCompleted, openCallback);
        StartRoutine(IEGlide(_levelViewLayout.MaxOffset(), openCallback));
    });
}

void PopupBattlePassCtrl::UpdateUIData()
{
    const BattlePassManager& pass = *BattlePassManager::Instance();
    const BattlePassDbModel& data = pass.dataModel;
    const int32_t count = pass.configModel.LevelCount();
    // One unit is one row: 30 steps give a track of 30 + 14 = 44.
    const auto trackEnd = static_cast<float>(count + 2 * TrackRowsBeyond);
    _sliderLevelProgress.SetRange(0, trackEnd);
    _btnBuyPass.SetActive(!data.passActive);
    _objPassActive.SetActive(data.passActive);

    if (!pass.IsAllLevelsCompleted()) {
        const int32_t needed = pass.PointNeeded();
        _txtLevel.SetText(std::to_string(data.levelCompleted + 1));
        // Value 7 lies at the middle of the first row, so 1 completed step gives 1 + 7 - 1 = 7 and
        // 5 give 11, the middle of the fifth row. With none completed the track stays empty.
        _sliderLevelProgress.SetValue(
            data.levelCompleted == 0 ? 0.f : static_cast<float>(data.levelCompleted + TrackRowsBeyond - 1));
        _txtPoint.SetText(fmt::format("{}/{}", data.levelPoint, needed));
        _sliderPoint.SetRange(0, static_cast<float>(needed));
        _sliderPoint.SetValue(static_cast<float>(data.levelPoint));
    } else {
        // The number stays at the last step's, as there is no next one to count towards; the point
        // bar is shown full.
        _txtLevel.SetText(std::to_string(count));
        _sliderLevelProgress.SetValue(trackEnd);
        _txtPoint.SetText(LocalizationManager::Instance()->GetTextByLanguage(TextKey::HP_BattlePass_PointMAXLabel));
        _sliderPoint.SetRange(0, 1);
        _sliderPoint.SetValue(1);
    }
    for (size_t row = 0; row < _listLevelUI.Size(); ++row)
        _listLevelUI[row].UpdateUIData();
    // The buttons depend on hasNotify and the bank, so a change of data has to redraw them as
    // well.
    UpdateUITime();
}

// Whether the season has ended is the manager's word, so that the buttons always leave a way to Finish.
void PopupBattlePassCtrl::UpdateUITime()
{
    const BattlePassManager& pass = *BattlePassManager::Instance();
    const BattlePassDbModel& data = pass.dataModel;
    const bool ended = pass.SeasonEnded();

    if (ended) {
        _txtTime.textLanguageIndex = TextKey::HP_BattlePass_EventEnded;
        _txtTime.UpdateTextLanguage();
    } else {
        _txtTime.textLanguageIndex = TextKey::HP_BattlePass_TimeLeft;
        _txtTime.UpdateTextLanguage({"<color=green>" + YmoUtils::FormatTimeLeftEvent(pass.SecondsLeft()) + "</color>"});
    }

    // While the season runs the bank shows for everyone; after its end, only for an owner with
    // gold left in it.
    const bool bankShown = !ended || (data.passActive && data.bankPoint > 0);
    // The bank waits until no reward is left to claim. Once the season has ended, exactly one of
    // claim all, claim bank and finish is therefore on, and finishing, which wipes flags and bank,
    // comes last.
    const bool bankDue = ended && !pass.hasNotify && data.passActive && data.bankPoint > 0;
    _btnClaimAll.SetActive((pass.IsAllLevelsCompleted() || ended) && pass.hasNotify);
    _objBonusBank.SetActive(bankShown);
    _objBonusBankEndSeason.SetActive(!bankShown);
    _btnClaimBank.SetActive(bankDue);
    _btnFinish.SetActive(ended && !pass.hasNotify && !bankDue);
    // The bank button doesn't count here: the popup can still be tapped closed while its gold
    // waits.
    _txtTapClose.SetActive(!_btnClaimAll.IsActiveSelf() && !_btnFinish.IsActiveSelf());
}

void PopupBattlePassCtrl::ClaimAllReward()
{
    if (popupCtrl.OnAction())
        return;
    _btnClaimAll.SetActive(false);
    BattlePassManager& pass = *BattlePassManager::Instance();
    const std::vector<BattlePassLevelCfModel> levels = pass.configModel.listLevel;
    // Walks every step without sorting them first: the manager refuses those that are incomplete
    // or already claimed, and in the second loop all of them if the pass isn't owned.
    for (const BattlePassLevelCfModel& level : levels) {
        if (pass.ClaimFreeReward(level.level))
            GameManager::Instance()->ClaimItem(level.listFreeReward, CurrencyUsePos::battle_pass_free);
    }
    for (const BattlePassLevelCfModel& level : levels) {
        if (pass.ClaimPassReward(level.level))
            GameManager::Instance()->ClaimItem(level.listPassReward, CurrencyUsePos::battle_pass_paid);
    }
    StartRoutine(IEGlide(_levelViewLayout.MaxOffset(), {}));
}

void PopupBattlePassCtrl::ClaimBonusBank()
{
    if (popupCtrl.OnAction())
        return;
    _btnClaimBank.SetActive(false);
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    // The bank is emptied in the record before the coins start to fall, so another tap gets 0 and
    // drops nothing.
    DropBankGold(BattlePassManager::Instance()->ResetBankPoint());
    _objBonusBank.SetActive(false);
    _objBonusBankEndSeason.SetActive(true);
    // With the bank now at 0, this brings up the finish button.
    UpdateUIData();
}

// Each coin pays its share as it lands, also when the popup has gone by then.
void PopupBattlePassCtrl::DropBankGold(int32_t gold) const
{
    if (gold < 1)
        return;
    DropItemController& drops = *DropItemController::Instance();
    const RewardScreen* map = RewardScreen::Find(GetObject().GetScene().Root(), ScreenKind::MapTab);
    // The coins fly to the map's gold icon, or to the drop area if there is no map tab or it has
    // no such place.
    const Vec3 target =
        map && map->PositionOf("iconGoldPos") ? *map->PositionOf("iconGoldPos") : drops.dropArea.WorldPosition();
    const Vec3 corner = _goldBankDropPos1.WorldPosition();
    const Vec3 opposite = _goldBankDropPos2.WorldPosition();
    const std::string_view icon = GameManager::Instance()->configModel.GetRewardItemConfig(ItemType::Gold)->icon;
    Random& random = GetRuntime().cosmeticRandom;
    const std::vector<int32_t> shares = SplitBank(gold);
    for (int32_t drop = 0; drop < BankDrops; ++drop) {
        const Vec3 from{random.Range(corner.x, opposite.x), random.Range(corner.y, opposite.y), 0};
        // The delays run from 0 to 29 * 0.03 = 0.87 seconds. The callback holds its share by value
        // and nothing of the popup, so it can outlive it.
        drops.DropItem(icon, from, target, AudioId::GoldDrop, BankDropStagger * static_cast<float>(drop),
                       [share = shares[drop]] {
                           CurrencyManager::Instance()->ChangeGold(share, CurrencyUsePos::battle_pass_paid);
                       });
    }
}

void PopupBattlePassCtrl::FinishSeason()
{
    if (popupCtrl.OnAction())
        return;
    _btnFinish.SetActive(false);
    // If the manager refuses, the buttons are set again from its state, since the finish button
    // was hidden just above.
    if (!BattlePassManager::Instance()->StartNewSeason())
        return UpdateUITime();
    DeviceManager::Instance()->PlaySound(AudioId::UnlockItem);
    StartRoutine(IEFinishSeason());
}

Routine PopupBattlePassCtrl::IEFinishSeason()
{
    Object& content = popupCtrl.content ? *popupCtrl.content : GetObject();
    ScaleTo(content, Shrunk, FinishShrinkTime);
    // Waits as long as the shrinking takes, so that the rows are rebuilt while the popup is tiny,
    // before Open scales it up again.
    co_await WaitSeconds(FinishShrinkTime);
    Open();
}

void PopupBattlePassCtrl::ShowInfoDes()
{
    // The info opens only while the tap-to-close text shows, so not while claim all or finish is
    // on.
    if (popupCtrl.OnAction() || !_txtTapClose.IsActiveSelf())
        return;
    OpenPopup<PopupBattlePassInfoCtrl>();
}

// The step under way stands third from the top, or the last one at the foot; a list shorter than its window stays.
void PopupBattlePassCtrl::MoveViewToCurLevel(int32_t itemIndex, Action callback)
{
    const size_t rows = _listLevelUI.Size();
    // Without rows there is no first row to measure, but the glide still runs so that the callback
    // is called.
    if (rows == 0) {
        StartRoutine(IEGlide(0, std::move(callback)));
        return;
    }
    // The index is a count of completed steps, so it equals the number of rows once all are done.
    const bool isLast = itemIndex < 0 || static_cast<size_t>(itemIndex) >= rows;
    const BattlePassLevelUICtrl& target = _listLevelUI[isLast ? rows - 1 : static_cast<size_t>(itemIndex)];
    const float rowHeight = _listLevelUI[0].GetObject().Get<Widget>()->Size().y;
    const float above = isLast ? rowHeight : 2 * rowHeight;
    // With rows 100 high, step 5 starts at 500 and the view goes to 300, leaving steps 3 and 4
    // above it.
    StartRoutine(IEGlide(_levelViewLayout.OffsetOf(target.GetObject()) - above, std::move(callback)));
}

// Once the rows have been laid out, the track is stretched along them, reaching as far past each end as its scale
// asks for.
Routine PopupBattlePassCtrl::IELayTrack()
{
    co_await WaitEndOfFrame();
    if (_listLevelUI.Size() == 0)
        co_return;
    const Object& first = _listLevelUI[0].GetObject();
    const float pitch = first.Get<Widget>()->Size().y;
    const auto rows = static_cast<float>(BattlePassManager::Instance()->configModel.LevelCount() + 2 * TrackRowsBeyond);
    // The top is the first row's middle less seven rows: with the row at 0 and a pitch of 100, 50
    // - 700 = -650.
    const float top = _levelViewLayout.OffsetOf(first) - _levelViewLayout.OffsetOf(_listLevelUILayout.GetObject())
                    + pitch / 2 - TrackRowsBeyond * pitch;
    Widget& track = *_sliderLevelProgress.GetObject().Get<Widget>();
    const float thickness = track.Size().y;
    track.SetSize({rows * pitch, thickness});
    // The track's length is its width and its thickness its height, so half their difference is
    // added to bring its middle halfway down the stretch. For 30 steps and a thickness of 20 that
    // is -650 + (4400 - 20) / 2 = 1540.
    _sliderLevelProgress.GetObject().position = Vec3(0, top + (rows * pitch - thickness) / 2, 0);
}

Routine PopupBattlePassCtrl::IEGlide(float offset, Action callback)
{
    _levelViewLayout.GlideTo(offset, ScrollTime);
    // The wait matches the glide's time, so the callback comes when the scroll is over; an empty
    // one is allowed, as ClaimAllReward passes.
    co_await WaitSeconds(ScrollTime);
    if (callback)
        callback();
}

}
