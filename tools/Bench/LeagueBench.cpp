#include "Bench/LeagueBench.h"

#include "Bench/BoardBench.h"
#include "Drive/Driver.h"
#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Core/Error.h"
#include "Engine/UI/ScrollView.h"
#include "Features/Ranking/PopupRankingCtrl.h"
#include "Features/Ranking/RankingManager.h"
#include "GameUI/PopupController.h"
#include "Platform/Files/DiskFileStore.h"

#include <fstream>

namespace YmoGames::Mivora::Bench {

namespace {

// Canvas units a frame: a quick flick, which crosses the whole list in about two seconds.
constexpr float ScrollStep = 60;

}

void MeasureLeague(PixelSize size)
{
    std::string pattern = std::filesystem::temp_directory_path() / "mivora-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern.data());
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data/SFGuest_GameplayDbModel.json") << R"({"levelSelected":40,"levelHighest":40})";
    std::ofstream(folder / "data/SFGuest_ShopDbModel.json") << R"({"removeAd":true})";
    Drive::Driver::Settings settings;
    settings.options.size = size;
    settings.options.folders = {folder / "data", folder / "services", folder / "config"};

    Assets assets(Assets::DefaultRoot());
    Platform::DiskFileStore files;
    SilentAudioOutput silence;
    const Platform::Outages none;
    {
        Drive::Driver driver(assets, settings, {files, silence, none});
        WaitForTheHomeScreen(driver);
        // The day's greeting popups make way.
        PopupController::Instance()->CloseAll();
        driver.Wait(1);
        ReportFrames("home", driver);
        // Halfway through the week, so that the scores differ.
        driver.MoveClock(3.5 * 24 * 3600);
        ReportOwnWork(
            "league opening", driver, [] { OpenPopup<PopupRankingCtrl>(false); },
            [] { return PopupRankingCtrl::Instance() && !PopupRankingCtrl::Instance()->IsBuilding(); });
        driver.Wait(3);
        ReportFrames("league still", driver);

        auto& view = *PopupRankingCtrl::Instance()->GetObject().Find("listRanking")->Get<ScrollView>();
        float direction = 1;
        ReportFrames("league scroll", driver, [&] {
            const float next = view.Offset() + direction * ScrollStep;
            if (next <= 0 || next >= view.MaxOffset())
                direction = -direction;
            view.SetOffset(std::clamp(next, 0.f, view.MaxOffset()));
        });
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}
