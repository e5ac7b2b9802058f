/*
 * Carries out what the developer panel's buttons ask for. BindOperations goes through the panel's
 * buttons, looks up the operation that each one names and attaches a click listener that calls it
 * with the button's amount. The operations hold no state of their own: they pass the amount to a
 * manager's single instance, narrowed to 32 bits where Clamp32 is used. Those that win, lose or
 * extend a level first ask IsLevelRunning, so a press outside a running level does nothing.
 */
#include "Cheat/CheatButtonUICtrl.h"
#include "Cheat/CheatUIController.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Features/BattlePass/BattlePassManager.h"
#include "Features/Currency/CurrencyManager.h"
#include "Features/EventSpin/EventSpinManager.h"
#include "Features/LevelRace/LevelRaceManager.h"
#include "Features/Ranking/RankingManager.h"
#include "Features/Roulette/RouletteManager.h"
#include "Features/Skins/SkinManager.h"
#include "Gameplay/GameplayController.h"
#include "Gameplay/GameplayManager.h"

#include <algorithm>
#include <limits>
#include <map>

// The operations of the developer panel's menu, each as one of its buttons calls it.
namespace YmoGames::Mivora::inline Cheat {

namespace {

// 604,800 seconds, the unit in which CheckRankTime shifts the league.
constexpr int64_t SecondsInWeek = 7 * 24 * 3600;

using AmountOperation = void (*)(int64_t);

// What the panel's amount buttons can do, by the name that their template gives.
const std::map<std::string, AmountOperation, std::less<>>& AmountOperations()
{
    // The table is built at the first call and then kept. Its keys have to match the templates'
    // text exactly, capitals included. The values are plain function pointers, so an operation
    // listed here has to be static and take one int64_t; those without an amount, such as
    // WinGameplay or AddSpinPoint, do not fit.
    static const std::map<std::string, AmountOperation, std::less<>> Operations{
        {"CheatGold", CheatUIController::CheatGold},
        {"CheatHeart", CheatUIController::CheatHeart},
        {"CheatHeartTime", CheatUIController::CheatHeartTime},
        {"CheatTicket", CheatUIController::CheatTicket},
        {"CheatBoosterPreX2Ticket", CheatUIController::CheatBoosterPreX2Ticket},
        {"CheatBoosterPreTime", CheatUIController::CheatBoosterPreTime},
        {"CheatBoosterPreJump", CheatUIController::CheatBoosterPreJump},
        {"CheatBoosterTime", CheatUIController::CheatBoosterTime},
        {"CheatBoosterJump", CheatUIController::CheatBoosterJump},
        {"CheatBoosterArea", CheatUIController::CheatBoosterArea},
        {"AddTimeGameplay", CheatUIController::AddTimeGameplay},
        {"CheckRankTime", CheatUIController::CheckRankTime},
        {"CheckRankPoint", CheatUIController::CheckRankPoint},
        {"AddSpinTicket", CheatUIController::AddSpinTicket},
        {"AddLevelRacePoint", CheatUIController::AddLevelRacePoint},
        {"AddBattlePassPoint", CheatUIController::AddBattlePassPoint},
        {"AddBattlePassBank", CheatUIController::AddBattlePassBank},
        {"AddEventSpinTicket", CheatUIController::AddEventSpinTicket},
        {"AddEventSpinPoint", CheatUIController::AddEventSpinPoint},
    };
    return Operations;
}

// Amounts come from templates, which are ours; a counter that takes less still gets what fits.
int32_t Clamp32(int64_t amount)
{
    // Out-of-range amounts stop at the nearest limit instead of wrapping round: 3,000,000,000
    // becomes 2,147,483,647, and -3,000,000,000 becomes -2,147,483,648.
    return static_cast<int32_t>(
        std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// True only when there is a board and its level is being played. The null test has to come first,
// as the second half calls the board.
bool IsLevelRunning()
{
    const GameplayController* board = GameplayController::Instance();
    return board && board->GameplayRunning();
}

void ChangeBooster(BoosterIndex index, int64_t amount)
{
    CurrencyManager::Instance()->ChangeNumbBooster(index, Clamp32(amount), CurrencyUsePos::tool_cheat);
    GameplayController::Instance()->ChangeBoosterTemp(index, Clamp32(amount));
}

// Changes the currency manager's count only; unlike ChangeBooster, it tells the board nothing.
void ChangeBoosterPre(BoosterPreIndex index, int64_t amount)
{
    CurrencyManager::Instance()->ChangeNumbBoosterPre(index, Clamp32(amount), CurrencyUsePos::tool_cheat);
}

}

void CheatUIController::BindOperations()
{
    GetObject().ForEach<CheatButtonUICtrl>([this](const CheatButtonUICtrl& button) {
        const auto found = AmountOperations().find(button.operation);
        // A name that is not in the table is reported here, while the panel is being bound, and
        // not at the first press.
        if (found == AmountOperations().end())
            button.Fail(fmt::format("the developer panel has no operation \"{}\"", button.operation));
        // The listener keeps copies of the function pointer and the amount, so it does not refer
        // back to the button or the table, and a later change of the button's amount does not
        // reach it.
        button.GetObject().Get<Button>()->onClick.Add(
            *this, [operation = found->second, amount = button.amount] { operation(amount); });
    });
}

void CheatUIController::CheatGold(int64_t amount)
{
    // Gold goes on in full 64 bits, as does the time in CheatHeartTime, while the counts of hearts
    // and tickets pass through Clamp32.
    CurrencyManager::Instance()->ChangeGold(amount, CurrencyUsePos::tool_cheat);
}

void CheatUIController::CheatHeart(int64_t amount)
{
    CurrencyManager::Instance()->ChangeHeart(Clamp32(amount));
}

void CheatUIController::CheatHeartTime(int64_t amount)
{
    CurrencyManager::Instance()->ChangeHeartEndlessTime(amount);
}

void CheatUIController::CheatTicket(int64_t amount)
{
    CurrencyManager::Instance()->ChangeTicket(Clamp32(amount));
}

void CheatUIController::CheatBoosterPreX2Ticket(int64_t amount)
{
    ChangeBoosterPre(BoosterPreIndex::X2Ticket, amount);
}

void CheatUIController::CheatBoosterPreTime(int64_t amount)
{
    ChangeBoosterPre(BoosterPreIndex::Time, amount);
}

void CheatUIController::CheatBoosterPreJump(int64_t amount)
{
    ChangeBoosterPre(BoosterPreIndex::Jump, amount);
}

void CheatUIController::CheatBoosterTime(int64_t amount)
{
    ChangeBooster(BoosterIndex::Time, amount);
}

void CheatUIController::CheatBoosterJump(int64_t amount)
{
    ChangeBooster(BoosterIndex::Jump, amount);
}

void CheatUIController::CheatBoosterArea(int64_t amount)
{
    ChangeBooster(BoosterIndex::Area, amount);
}

// The field holds the level as the player counts it, from 1.
void CheatUIController::SetLevelCampaign() const
{
    const std::optional<int64_t> level = ParseNumber<int64_t>(Trim(txtLevelInput.GetText()));
    // Text that gives no number leaves the saved progress as it was.
    if (!level)
        return;
    // The save counts from 0, so typing 25 stores 24 and typing 1 stores 0.
    GameplayManager::Instance()->SavePassLevel(Clamp32(*level - 1));
}

void CheatUIController::WinGameplay()
{
    if (IsLevelRunning())
        GameplayController::Instance()->WinGame();
}

void CheatUIController::LoseGameplay()
{
    // The level is lost by way of its clock, through CheatEndTime, and not by a direct counterpart
    // of WinGame.
    if (IsLevelRunning())
        GameplayController::Instance()->CheatEndTime();
}

// Leaves the one extension of the time-out popup to the player.
void CheatUIController::AddTimeGameplay(int64_t seconds)
{
    if (IsLevelRunning())
        GameplayController::Instance()->AddTimeKeepPlaying(Clamp32(seconds), false);
}

// Moves the running league by whole weeks, into the past for a negative number; adding no points then saves the
// record and tells the league's listeners.
void CheatUIController::CheckRankTime(int64_t weeks)
{
    RankingManager& ranking = *RankingManager::Instance();
    // Both ends move by the same amount, so the league keeps its duration. With -1, each falls by
    // 604,800.
    ranking.dataModel.startTime += weeks * SecondsInWeek;
    ranking.dataModel.endTime += weeks * SecondsInWeek;
    // This has to follow the two changes, or the record would be saved with the old times.
    ranking.AddPoint(0);
}

void CheatUIController::CheckRankPoint(int64_t points)
{
    // Clamp32 keeps the sign, so a template with a negative number asks for points to be taken
    // away.
    RankingManager::Instance()->AddPoint(Clamp32(points));
}

void CheatUIController::AddSpinTicket(int64_t amount)
{
    RouletteManager::Instance()->ChangeSpinBonus(Clamp32(amount));
}

// One more level towards the roulette's next bonus spin, a press at a time.
void CheatUIController::AddSpinPoint()
{
    RouletteManager::Instance()->ChangeSpinBonusCounter(1);
}

void CheatUIController::AddLevelRacePoint(int64_t amount)
{
    LevelRaceManager::Instance()->AddLevelPassed(Clamp32(amount));
}

void CheatUIController::AddBattlePassPoint(int64_t amount)
{
    BattlePassManager::Instance()->ChangeLevelPoint(Clamp32(amount));
}

void CheatUIController::AddBattlePassLevel()
{
    // There is no amount here: one press asks for one level, and the manager decides which is
    // next.
    BattlePassManager::Instance()->SaveNextLevelComplete();
}

void CheatUIController::AddBattlePassBank(int64_t amount)
{
    BattlePassManager::Instance()->ChangeBankPoint(Clamp32(amount));
}

void CheatUIController::AddEventSpinTicket(int64_t amount)
{
    EventSpinManager::Instance()->ChangeSpinTicket(Clamp32(amount));
}

void CheatUIController::AddEventSpinPoint(int64_t amount)
{
    EventSpinManager::Instance()->ChangeRewardPoint(Clamp32(amount));
}

void CheatUIController::UnlockAllSkin()
{
    // Needs neither an amount nor a running level.
    SkinManager::Instance()->UnlockAllSkin();
}

}
