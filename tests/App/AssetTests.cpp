/*
 * Checks the shipped assets by walking complete lists of names or enum members, so a new template,
 * picture, text, sound or popup is covered without a new test. Failures in the loops mostly use
 * EXPECT and print the name, so one run reports several bad assets. The fixture starts the game
 * before each test, because the managers and the driver are used directly.
 */
#include "BaseGame/Device/DeviceManager.h"
#include "BaseGame/Localization/LocalizationManager.h"
#include "Drive/Monkey.h"
#include "Drive/PopupCatalog.h"
#include "Engine/Audio/Synthesizer.h"
#include "Engine/Render/PictureLibrary.h"
#include "Engine/Templates/TemplateLibrary.h"
#include "Engine/Text/Font.h"
#include "Features/Profile/ProfileManager.h"
#include "Support/GameFixture.h"

namespace YmoGames::Tests {

namespace {

class AssetTest : public GameFixture {
protected:
    void SetUp() override { Start(); }
};

}

TEST_F(AssetTest, EveryTemplateBuildsAndRuns)
{
    Runtime& runtime = driver->GetRuntime();
    // Each template gets a layer of its own, named after it.
    for (const std::string& name : assets.Templates().Names())
        EXPECT_NO_THROW(runtime.factory.Instantiate(name, runtime.canvas.CreateLayer(name))) << name;
    // Building alone would not show a fault in the updates, so the game runs briefly with
    // everything in place.
    Wait(0.1);
}

TEST_F(AssetTest, EveryPictureShowsSomething)
{
    PictureLibrary& pictures = assets.Pictures();
    for (const std::string& name : pictures.Names()) {
        const Picture& picture = pictures.Get(name);
        // The source of a photograph is the name of a template, so it is looked up there and the
        // checks on drawn pictures are skipped.
        if (picture.kind == Picture::Kind::Photograph) {
            EXPECT_TRUE(assets.Templates().Contains(picture.source)) << name;
            continue;
        }
        EXPECT_EQ(picture.source.find('{'), std::string::npos) << name << " has a placeholder left";
        // One pixel with an alpha above 64 is enough; a picture that is blank or very faint
        // throughout fails.
        EXPECT_TRUE(std::ranges::any_of(pictures.Rasterize(picture, PixelSize(64)).pixels, [](Pixel pixel) {
            return pixel.a > 64;
        })) << name;
    }
}

TEST_F(AssetTest, EveryItemKindAndAvatarHasItsPicture)
{
    for (const ItemType type : MembersOf<ItemType>()) {
        const RewardItemCfModel* look = Manager().configModel.GetRewardItemConfig(type);
        EXPECT_TRUE(look && assets.Pictures().Find(look->icon) && assets.Pictures().Find(look->frame)) << NameOf(type);
    }
    for (const std::string& avatar : ProfileManager::Instance()->configModel.listAvatar)
        EXPECT_TRUE(assets.Pictures().Find(avatar)) << avatar;
}

TEST_F(AssetTest, EveryKeyHasAnEnglishTextThatTheFontCanShow)
{
    for (const TextKey key : MembersOf<TextKey>()) {
        const std::string text = LocalizationManager::Instance()->FillIn(key, {});
        // A text equal to the key's own name counts as a missing translation.
        EXPECT_NE(text, NameOf(key));
        EXPECT_TRUE(std::ranges::all_of(DecodeUtf8(text), [&](char32_t character) {
            return assets.GetFont().HasGlyph(character);
        })) << text;
    }
}

TEST_F(AssetTest, EverySoundIsThereAndIsNotCutShort)
{
    for (const AudioId id : MembersOf<AudioId>()) {
        const AudioItem* item = DeviceManager::Instance()->configModel.GetAudioClip(id);
        // ASSERT ends the test here, since the lines below dereference the item.
        ASSERT_TRUE(item) << NameOf(id);
        // The length is worked out from the file's size at four bytes per sample step, and 4.0
        // keeps the division from dropping fractions.
        const double seconds =
            file_size(assets.Root() / "sounds" / (item->clip + ".wav")) / 4.0 / Synthesizer::SampleRate;
        // The configured time may be longer than the clip but not shorter, or the end would be
        // lost.
        EXPECT_GE(item->time, seconds) << NameOf(id);
        EXPECT_GT(seconds, NameOf(id).ends_with("Music") ? 30 : 0.05) << NameOf(id);
    }
}

TEST_F(AssetTest, EveryPopupOpensAndStandsUpToAMonkey)
{
    for (const auto& [name, open] : Drive::PopupCatalog()) {
        // A fresh start for each popup keeps what the monkey did to the last one out of this one.
        Start();
        driver->Open(name);
        EXPECT_THAT(Popups(), ElementsAre(name));
        Drive::Monkey(*driver, 1).Play(10);
    }
}

}
