/*
 * Measures one session in a fixed order: the home screen, the league popup opening, then its list
 * at rest and in motion. Each stage leaves the game in the state that the next one needs.
 */
#include "Bench/LeagueBench.h"

#include "Bench/Session.h"
#include "Drive/Driver.h"
#include "Engine/Core/Error.h"
#include "Engine/UI/ScrollView.h"
#include "Features/Ranking/PopupRankingCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "GameUI/PopupController.h"

#include <algorithm>

namespace YmoGames::Mivora::Bench {

namespace {

// Canvas units a frame: a quick flick, which crosses the whole list in about two seconds.
constexpr float ScrollStep = 60;

}

LeagueFigures MeasureLeague(PixelSize size)
{
    Session session(size, PlayerAtLevel(40));
    Drive::Driver& driver = session.GetDriver();
    WaitForTheHomeScreen(driver);
    CloseEveryPopup(driver);
    LeagueFigures figures;
    figures.home = ReportFrames("home", driver);
    // Halfway through the week, so that the scores differ.
    driver.MoveClock(3.5 * 24 * 3600);
    // The instance is tested first, as the popup may not exist yet; the opening ends once it stops
    // building.
    figures.opening = ReportOwnWork(
        "league opening", driver, [] { OpenPopup<PopupRankingCtrl>(false); },
        [] { return PopupRankingCtrl::Instance() && !PopupRankingCtrl::Instance()->IsBuilding(); });
    driver.Wait(3);
    figures.still = ReportFrames("league still", driver);

    auto& view = *PopupRankingCtrl::Instance()->GetObject().Find("listRanking")->Get<ScrollView>();
    float direction = 1;
    figures.scrolling = ReportFrames("league scroll", driver, [&] {
        const float next = view.Offset() + direction * ScrollStep;
        // Turns round at either end: with a maximum of 1000, offset 960 aims at 1020, is held at
        // 1000, and next goes to 940.
        if (next <= 0 || next >= view.MaxOffset())
            direction = -direction;
        view.SetOffset(std::clamp(next, 0.f, view.MaxOffset()));
    });
    return figures;
}

}
