#include "Engine/Render/Renderer.h"

#include "Engine/Audio/SilentAudioOutput.h"
#include "Engine/Core/Error.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/SmoothingPass.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Runtime.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace YmoGames::inline Engine {

namespace {

// A model runs for this long before its photograph, so that its animations have struck their pose.
constexpr float PosingTime = 2;
constexpr float PosingStep = 0.1f;
constexpr int PhotographOversampling = 2;
// How long surfaces that are not wanted are kept all the same: a popup's opening and closing go on beneath it, and
// what lies under it may change now and then.
constexpr double KeptPictureLingers = 1;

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

// A picture the size of the screen, to keep what lies beneath the topmost sheet.
class ScreenTarget {
public:
    void Bind(PixelSize size)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        if (std::exchange(_size, size) == size)
            return;
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    }

    GLuint Framebuffer() const { return _framebuffer; }

    // Leaves the screen bound.
    void CopyToScreen(PixelSize size) const
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
    }

private:
    PixelSize _size{0};
    Gl::Framebuffer _framebuffer;
    Gl::Renderbuffer _color;
};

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
        const DrawList world(runtime.scene.Root(), _world.Pictured());
        std::optional<WorldView> view;
        if (const Camera* camera = Camera::Main(runtime.scene))
            view.emplace(WorldView{*camera, size, false});
        if (view && !_hasEveryProgram)
            CompileEveryProgram();
        const size_t topSheet = PaintAll(runtime.canvas, world, view);
        _beneath = _canvasQuads.Slice(0, topSheet);
        _onTop = _canvasQuads.Slice(topSheet, _canvasQuads.vertices.size());

        // What lies under a popup is drawn once into a picture of its own, from its second still frame on, and that
        // picture stands in for it until something about it differs.
        Beneath beneath{size, _beneath.vertices, _beneath.runs};
        const bool isStill = (!view || _world.IsAsLastDrawn(world, *view)) && beneath == _lastBeneath;
        if (!isStill)
            _lastBeneath = std::move(beneath);

        FrameStats stats;
        // Drawn straight to the screen whole, a frame that differs beneath costs no draw call more.
        if (!isStill) {
            _isBeneathKept = false;
            // A picture that has not been wanted for a while gives its memory back.
            if (runtime.clock.now > _lastKeptAt + KeptPictureLingers)
                _kept.reset();
            DrawBeneath(world, view, 0, _canvasQuads, size, stats);
            return stats;
        }
        _lastKeptAt = runtime.clock.now;
        if (!_isBeneathKept) {
            if (!_kept)
                _kept.emplace();
            _kept->Bind(size);
            DrawBeneath(world, view, _kept->Framebuffer(), _beneath, size, stats);
            _isBeneathKept = true;
            _keptSince = runtime.clock.now;
        }
        // Once the picture has stood in for the world for a while, so that it is likely to go on doing so.
        if (runtime.clock.now > _keptSince + KeptPictureLingers)
            _world.Release();
        _kept->CopyToScreen(size);
        stats.CountDraw(0);
        glDisable(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _quads.Draw(_onTop, _atlas.Texture(), size, stats);
        return stats;
    }

private:
    // All that the picture of what lies beneath the topmost sheet depends on, with the world.
    struct Beneath {
        PixelSize size;
        std::vector<QuadBatch::Vertex> vertices;
        std::vector<QuadBatch::Run> runs;

        bool operator==(const Beneath&) const = default;
    };

    // The world, and the interface's quads over it.
    void DrawBeneath(const DrawList& world, const std::optional<WorldView>& view, GLuint framebuffer,
                     const QuadBatch& quads, PixelSize size, FrameStats& stats)
    {
        if (view)
            _world.Draw(world, *view, stats);

        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (view) {
            _smoothing.Draw(_world.Texture(), size, stats);
        } else {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        _quads.Draw(quads, _atlas.Texture(), size, stats);
    }

    // Returns the canvas's first vertex above the topmost sheet.
    size_t PaintAll(const Canvas& canvas, const DrawList& world, const std::optional<WorldView>& view)
    {
        size_t topSheet = 0;
        const auto paint = [&] {
            if (view)
                _world.Paint(world, *view);
            _canvasQuads.Clear();
            const Mat4 projection = glm::ortho(0.f, canvas.Size().x, canvas.Size().y, 0.f);
            Painter painter(_atlas, _canvasQuads, {projection, canvas.PixelsPerUnit()});
            topSheet = canvas.Paint(painter);
        };

        const int side = AtlasSideFor(canvas);
        if (side != _atlas.Side())
            _atlas.Reset(side);
        const int height = _atlas.Height();
        paint();
        if (_atlas.HasOverflowed()) {
            _atlas.Reset(side);
            // The atlas's pictures have moved, so nothing kept from it holds.
            _lastBeneath.reset();
            paint();
        } else if (_atlas.Height() != height) {
            paint();
        }
        return topSheet;
    }

    // The splash screen needs few of them, and starts the sooner; what the compiler keeps after the last is megabytes.
    void CompileEveryProgram()
    {
        _meshes.CompileAll();
        _smoothing.Compile();
        glReleaseShaderCompiler();
        _hasEveryProgram = true;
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

        const WorldView view{*camera, size * PhotographOversampling, true};
        const DrawList world(studio.scene.Root());
        WorldRenderer film(_atlas, _meshes, _quads);
        FrameStats uncounted;
        film.Paint(world, view);
        film.Draw(world, view, uncounted);
        return ReadPixels(view.size).Reduced(size);
    }

    Assets& _assets;
    Atlas _atlas;
    QuadPass _quads;
    MeshPass _meshes;
    SmoothingPass _smoothing;
    WorldRenderer _world{_atlas, _meshes, _quads};
    QuadBatch _canvasQuads;
    QuadBatch _beneath;
    QuadBatch _onTop;
    std::optional<Beneath> _lastBeneath;
    std::optional<ScreenTarget> _kept;
    bool _isBeneathKept = false;
    bool _hasEveryProgram = false;
    double _lastKeptAt = 0;
    double _keptSince = 0;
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

std::string Renderer::DriverName()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

}
