#include "Drive/Recovery.h"

#include "Drive/PopupCatalog.h"
#include "Drive/Survey.h"
#include "Engine/Core/Error.h"
#include "Features/Currency/CurrencyManager.h"
#include "Gameplay/GameplayController.h"
#include "Tutorial/TutorialController.h"

#include <algorithm>

namespace YmoGames::Mivora::Drive {

namespace {

constexpr double LongestRecovery = 600;
constexpr double Pause = 0.5;
// Rounds with nothing to tap before a lesson's lit control, or whatever is on top, is tried.
constexpr int PatientRounds = 6;

// What starts a level, on the home screen and in the popups that lead into one.
constexpr std::string_view Starts[] = {"btnPlay",      "btnRetry",        "btnLevelNormal",
                                       "btnLevelHard", "btnLevelHardest", "btnPlayLevel"};
// What ends a popup, an ad or an overlay without a decision.
constexpr std::string_view Answers[] = {
    "btnCloseAd", "btnClose",    "btnClosePopup",  "btnClosePopupInfo", "btnTapClose", "btnLater",    "btnCancel",
    "btnOk",      "btnContinue", "btnContinueTut", "btnClaim",          "btnCollect",  "btnSkipAnim", "btnTabMap"};
// Without hearts a level needs one, from an ad or for gold; the popup stays open until the stack is full.
constexpr std::string_view HeartAnswers[] = {"btnCloseAd", "btnAd", "btnGold"};

bool ShowsALesson()
{
    const auto* tutorial = TutorialController::Instance();
    return tutorial && !tutorial->tutorialArea.LivingChildren().empty();
}

// The topmost tappable widget of the first of those names that has one.
std::optional<Vec2> Find(const std::vector<SeenWidget>& widgets, std::span<const std::string_view> names)
{
    for (const std::string_view name : names) {
        const auto topmost = std::find_if(widgets.rbegin(), widgets.rend(),
                                          [&](const SeenWidget& seen) { return seen.isTappable && seen.name == name; });
        if (topmost != widgets.rend())
            return topmost->pixels.Center();
    }
    return {};
}

std::optional<Vec2> Choose(const std::vector<SeenWidget>& widgets, int idleRounds)
{
    // A rewarded ad closed before its countdown ends pays nothing.
    if (std::ranges::count(widgets, "countdown", &SeenWidget::name) > 0)
        return {};
    const std::vector<std::string> popups = OpenPopupNames();
    if (!popups.empty() && popups.back() == "PopupBuyHeartCtrl" && CurrencyManager::Instance()->dataModel.heart == 0)
        return Find(widgets, HeartAnswers);
    if (idleRounds < PatientRounds && !ShowsALesson()) {
        if (auto start = Find(widgets, Starts))
            return start;
        return Find(widgets, Answers);
    }
    const auto topmost = std::ranges::find_if(widgets.rbegin(), widgets.rend(), &SeenWidget::isTappable);
    if (topmost == widgets.rend())
        return {};
    return topmost->pixels.Center();
}

std::string DescribeScreen(Runtime& runtime)
{
    std::string tappable;
    for (const SeenWidget& seen : Survey(runtime))
        if (seen.isTappable)
            tappable += fmt::format(" {}", seen.name.empty() ? "\"" + seen.text + "\"" : seen.name);
    std::string popups;
    for (const std::string& name : OpenPopupNames())
        popups += " " + name;
    return fmt::format("popups:{}; tappable:{}", popups.empty() ? " none" : popups, tappable);
}

}

bool TakesAMove()
{
    const auto* board = GameplayController::Instance();
    return board && !board->listMapPos.empty() && board->GameplayRunning() && board->IsReadyForMove()
        && OpenPopupNames().empty();
}

int Recover(Driver& driver)
{
    Runtime& runtime = driver.GetRuntime();
    driver.SetBackground(false);
    const double end = runtime.clock.now + LongestRecovery;
    int taps = 0;
    for (int idleRounds = 0; !TakesAMove(); driver.Wait(Pause)) {
        if (runtime.clock.HasReached(end) || runtime.WantsToQuit())
            throw Error("no level takes a move after {} taps: {}", taps, DescribeScreen(runtime));
        const auto target = Choose(Survey(runtime), idleRounds);
        if (!target) {
            ++idleRounds;
            continue;
        }
        driver.TapAt(*target);
        ++taps;
        idleRounds = 0;
    }
    return taps;
}

}
