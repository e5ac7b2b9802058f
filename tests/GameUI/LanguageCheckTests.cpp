/*
 * Starts the game for each active language at each window size, walks it through the app-open ad,
 * the home tabs, a level, the popups and the lessons, and runs Drive::CheckScreen at each stop.
 * Findings are gathered in a set and reported together at the end, so one bad screen does not hide
 * the others. Each step has to leave the game where the next one can go on. A separate test first
 * proves on a built layout that the kinds of fault are told apart.
 */
#include "BaseGame/IaaIap/ADsManager.h"
#include "BaseGame/Localization/LocalizationManager.h"
#include "Drive/PopupCatalog.h"
#include "Drive/ScreenCheck.h"
#include "GameUI/GameUIGameplayCtrl.h"
#include "GameUI/PopupController.h"
#include "Support/GameFixture.h"
#include "Tutorial/TutorialController.h"

#include <chrono>
#include <set>

namespace YmoGames::Tests {

namespace {

constexpr PixelSize Sizes[] = {{540, 960}, {540, 1200}, {768, 1024}};

// Every screen of the game, each in every offered language at every window shape, one running game per language.
class LanguageCheck : public GameFixture {
protected:
    // Each fault once, with where it was seen.
    void Check(std::string_view screen)
    {
        const PixelSize size = driver->GetRuntime().canvas.Pixels();
        // Language, size and screen are part of the text, so a fault seen on two screens is
        // reported twice, while a repeat on the same screen collapses into one entry. The order of
        // the set groups the report by language.
        for (const std::string& fault : Drive::CheckScreen(driver->GetRuntime()))
            _faults.insert(fmt::format("{} {}x{} {}: {}", _language, size.x, size.y, screen, fault));
    }

    void CheckHome()
    {
        // The map tab comes last because CheckLevel goes on from there and taps its Play button.
        for (const char* tab : {"btnTabShop", "btnTabSkin", "btnTabMap"}) {
            driver->Tap(tab);
            Wait(0.6);
            Check(tab);
        }
    }

    void CheckPopups()
    {
        std::map<std::string, std::function<void()>, std::less<>> screens = Drive::PopupCatalog();
        // Lessons join the popups in one map. A name does double duty: it labels the findings, and
        // Shown has to contain it once the screen is open.
        screens.insert(Drive::LessonCatalog().begin(), Drive::LessonCatalog().end());
        for (const auto& [name, open] : screens) {
            // That one stays only while the game is offline.
            const bool isOffline = name == "PopupNetworkErrorCtrl";
            // The file has to exist before the popup opens and is removed right after the check,
            // so that the remaining screens run online.
            if (isOffline)
                folder.Write("services/offline", "");
            open();
            Wait(0.6);
            EXPECT_THAT(Shown(), Contains(name)) << _language;
            Check(name);
            if (isOffline)
                std::filesystem::remove(folder.Path() / "services/offline");
            PopupController::Instance()->CloseAll();
            // CloseAll deals with the popups. The lessons stand in an area of their own and have
            // to be destroyed one by one, or they would lie over the next screen.
            for (Object* lesson : TutorialController::Instance()->tutorialArea.LivingChildren())
                lesson->Destroy();
            Wait(0.6);
        }
    }

    // The popups, and the lessons that stand over them.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown = Popups();
        for (const Object* lesson : TutorialController::Instance()->tutorialArea.LivingChildren())
            shown.push_back(lesson->name);
        return shown;
    }

    // By the Play button, as a player comes to it.
    void CheckLevel()
    {
        // The map shows a different button for a normal and a hard level, so the visible one is
        // tapped.
        driver->Tap(IsShown("btnLevelNormal") ? "btnLevelNormal" : "btnLevelHard");
        Wait(0.6);
        driver->Tap("btnPlay");
        Wait(4);
        EXPECT_TRUE(GameUIGameplayCtrl::Instance()->IsActive()) << _language;
        Check("level");
        // Back to home, since the popups are opened from there next.
        GameUIGameplayCtrl::Instance()->BackHome();
        Wait(0.6);
    }

    // Set by the test before its first check, as Check and the failure messages put it into their
    // text.
    std::string _language;
    std::set<std::string> _faults;
};

}

TEST_F(LanguageCheck, TellsEachKindOfFaultApart)
{
    Start();
    // One widget for each kind of fault, and one without any, whose name must not turn up in the
    // findings.
    Build(R"(<Widget size="1000 1400" layout="column">
               <Text name="fine" size="600 100" text="Level 12"/>
               <Text name="key" size="600 100" text="GP_ButtonPlay"/>
               <Text name="placeholder" size="600 100" text="Level {0}"/>
               <Text name="glyph" size="600 100" text="Jump ✈"/>
               <Text name="squeezed" size="200 100" fontSize="60" text="A label far too long for its box"/>
               <Button name="offScreen" size="300 100" at="1200 0"/>
             </Widget>)");
    const std::vector<std::string> faults = Drive::CheckScreen(driver->GetRuntime());
    EXPECT_THAT(faults, Not(Contains(HasSubstr("fine"))));
    EXPECT_THAT(faults, Contains(HasSubstr("key \"GP_ButtonPlay\" shows a text key")));
    EXPECT_THAT(faults, Contains(HasSubstr("placeholder \"Level {0}\" leaves a placeholder unfilled")));
    EXPECT_THAT(faults, Contains(HasSubstr("has no glyph for U+2708")));
    EXPECT_THAT(faults, Contains(HasSubstr("squeezed \"A label far too long for its box\" is squeezed to")));
    // The button has no text to quote, so it is reported as a control.
    EXPECT_THAT(faults, Contains(HasSubstr("offScreen \"control\" reaches off screen")));
}

TEST_F(LanguageCheck, EveryScreenReadsWellInEveryLanguageAtEveryShape)
{
    const auto started = std::chrono::steady_clock::now();
    std::vector<LocalizationLanguageItemCfModel> languages;
    for (const auto& language : LocalizationCfModel::Load(assets).listLanguage) {
        if (language.active)
            languages.push_back(language);
    }
    // Pins the number of active languages, so a config that loads none cannot pass unnoticed.
    // Update it when a language is switched on or off. With three sizes this makes 8 * 3 = 24
    // starts.
    ASSERT_EQ(languages.size(), 8);

    for (const LocalizationLanguageItemCfModel& language : languages) {
        _language = language.file;
        for (const PixelSize size : Sizes) {
            // Records and window size are set before Start, which is when the game takes them up.
            WriteRecord("LocalizationDbModel",
                        fmt::format(R"({{"language":{}}})", static_cast<int>(language.language)));
            WriteRecord("GameplayDbModel", R"({"levelSelected":59,"levelHighest":59})");
            settings.options.size = size;
            Start();
            // Stops the test if the language was not taken over; otherwise the findings would be
            // filed under the wrong one.
            ASSERT_EQ(LocalizationManager::Instance()->dataModel.language, language.language);
            Wait(1);
            ASSERT_TRUE(ADsManager::Instance()->IsAdOpenAppShowing());
            Check("app-open ad");
            CloseAd();
            Wait(0.6);
            CheckHome();
            CheckLevel();
            CheckPopups();
        }
    }

    for (const std::string& fault : _faults)
        ADD_FAILURE() << fault;
    std::cout << "checked " << languages.size() << " languages in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s\n";
}

}
