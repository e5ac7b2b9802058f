#include "Engine/Render/PictureLibrary.h"
#include "Engine/Templates/TemplateLibrary.h"
#include "Support/EngineFixture.h"

namespace YmoGames::Tests {

namespace {

class AssetTest : public EngineFixture {};

}

TEST_F(AssetTest, EveryTemplateBuildsAndRuns)
{
    for (const std::string& name : assets.Templates().Names())
        EXPECT_NO_THROW(runtime.factory.Instantiate(name, runtime.canvas.CreateLayer(name))) << name;
    RunFrames(2);
}

TEST_F(AssetTest, EveryPictureShowsSomething)
{
    PictureLibrary& pictures = assets.Pictures();
    for (const std::string& name : pictures.Names()) {
        const Picture& picture = pictures.Get(name);
        if (picture.kind == Picture::Kind::Photograph) {
            EXPECT_TRUE(assets.Templates().Contains(picture.source)) << name;
            continue;
        }
        EXPECT_EQ(picture.source.find('{'), std::string::npos) << name << " has a placeholder left";
        EXPECT_TRUE(std::ranges::any_of(pictures.Rasterize(picture, PixelSize(64)).pixels, [](Pixel pixel) {
            return pixel.a > 64;
        })) << name;
    }
}

}
