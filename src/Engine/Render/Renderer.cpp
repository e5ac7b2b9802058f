#include "Engine/Render/Renderer.h"

#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Core/Error.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshPass.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/QuadPass.h"
#include "Engine/Render/SmoothingPass.h"
#include "Engine/Render/WorldTarget.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Graphic.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace YmoGames::inline Engine {

namespace {

// A model runs for this long before its photograph, so that its animations have struck their pose.
constexpr float PosingTime = 2;
constexpr float PosingStep = 0.1f;
constexpr int PhotographOversampling = 2;

// Mesa's software renderer allocates and frees megabytes in every frame. Handing them back to the system each time
// costs a third of the frame in page faults.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 24 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

int AtlasSideFor(const Canvas& canvas)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::min(canvas.PixelsPerUnit() > 0.75f ? 4096 : 2048, largest);
}

Bitmap ReadPixels(PixelSize size)
{
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    return bitmap;
}

}

class Renderer::Pipeline {
public:
    explicit Pipeline(Assets& assets)
        : _assets(assets)
        , _atlas(assets, [this](const std::string& model, PixelSize size) { return Photograph(model, size); })
        , _quads(assets.ReadText("shaders/quad.glsl"))
        , _meshes(assets.ReadText("shaders/mesh.glsl"))
        , _smoothing(assets.ReadText("shaders/smooth.glsl"))
    {
        KeepFreedMemory();
    }

    FrameStats Draw(Runtime& runtime)
    {
        const PixelSize size = runtime.canvas.Pixels();
        const Camera* camera = Camera::Main(runtime.scene);
        const DrawList world(runtime.scene.Root());
        PaintAll(runtime.canvas, world, camera);

        FrameStats stats;
        if (camera)
            DrawWorld(world, _worldQuads, {*camera, size, false}, _target, stats);

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (camera) {
            _smoothing.Draw(_target.Texture(), size, stats);
        } else {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        _quads.Draw(_canvasQuads, _atlas.Texture(), size, stats);
        return stats;
    }

private:
    // All painting comes before any drawing, because painting may change the atlas.
    void PaintAll(const Canvas& canvas, const DrawList& world, const Camera* camera)
    {
        const auto paint = [&] {
            _worldQuads.Clear();
            _canvasQuads.Clear();
            if (camera)
                PaintWorld(world, *camera, canvas.Pixels(), _worldQuads);
            Painter painter(_atlas, _canvasQuads,
                            {glm::ortho(0.f, canvas.Size().x, canvas.Size().y, 0.f), canvas.PixelsPerUnit()});
            canvas.Paint(painter);
        };

        const int side = AtlasSideFor(canvas);
        if (side != _atlas.Side())
            _atlas.Reset(side);
        paint();
        if (_atlas.HasOverflowed()) {
            _atlas.Reset(side);
            paint();
        }
    }

    void PaintWorld(const DrawList& world, const Camera& camera, PixelSize size, QuadBatch& batch)
    {
        const Mat4 eye = camera.GetObject().WorldMatrix();
        Painter painter(_atlas, batch, {camera.ViewProjection(size), camera.PixelsPerUnit(size), eye[0], -eye[1]});
        for (const auto& [graphic, transform] : world.flat) {
            painter.state.transform = transform;
            graphic->Paint(painter);
        }
    }

    void DrawWorld(const DrawList& world, const QuadBatch& flat, const WorldView& view, WorldTarget& target,
                   FrameStats& stats)
    {
        target.Begin(view);
        _meshes.Draw(world, view, stats);
        _quads.Draw(flat, _atlas.Texture(), view.size, stats);
    }

    // The model gets a run of its own, so that taking its picture leaves no trace in the game's.
    Bitmap Photograph(const std::string& model, PixelSize size)
    {
        SilentAudioOutput silence;
        Runtime studio(_assets, silence, 0);
        studio.factory.Instantiate(model, studio.scene.Root());
        while (!studio.clock.HasReached(PosingTime))
            studio.RunFrame(PosingStep);
        const Camera* camera = Camera::Main(studio.scene);
        if (!camera)
            throw Error("the model {} has no camera to photograph it with", model);

        const PixelSize filmSize = size * PhotographOversampling;
        const DrawList world(studio.scene.Root());
        QuadBatch flat;
        PaintWorld(world, *camera, filmSize, flat);

        WorldTarget film;
        FrameStats uncounted;
        DrawWorld(world, flat, {*camera, filmSize, true}, film, uncounted);
        return ReadPixels(filmSize).Reduced(size);
    }

    Assets& _assets;
    Atlas _atlas;
    QuadPass _quads;
    MeshPass _meshes;
    SmoothingPass _smoothing;
    WorldTarget _target;
    QuadBatch _worldQuads;
    QuadBatch _canvasQuads;
};

Renderer::Renderer(Assets& assets)
    : _pipeline(std::make_unique<Pipeline>(assets))
{
}

Renderer::~Renderer() = default;

FrameStats Renderer::Draw(Runtime& runtime)
{
    return _pipeline->Draw(runtime);
}

Bitmap Renderer::Capture(PixelSize size) const
{
    Bitmap bitmap = ReadPixels(size);
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

void Renderer::Finish() const
{
    glFinish();
}

}
